#include "platform/test_hooks.h"

#include <QAbstractButton>
#include <QCheckBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int MoreButton = 104;
constexpr int RedoxBox = 101;

const TDialogTemplate OuterTemplate = {"Outer",
                                       0,
                                       0,
                                       200,
                                       100,
                                       "MS Sans Serif",
                                       8,
                                       {{TControlKind::DefPushButton, IDOK, "OK", 10, 70, 50, 16},
                                        {TControlKind::PushButton, IDCANCEL, "Cancel", 120, 70, 50, 16},
                                        {TControlKind::PushButton, MoreButton, "&More", 65, 70, 50, 16}}};
const TDialogTemplate InnerTemplate = {"Inner",
                                       0,
                                       0,
                                       150,
                                       60,
                                       "MS Sans Serif",
                                       8,
                                       {{TControlKind::CheckBox, RedoxBox, "&Redox", 10, 10, 60, 12},
                                        {TControlKind::DefPushButton, IDOK, "OK", 10, 40, 50, 16},
                                        {TControlKind::PushButton, IDCANCEL, "Cancel", 80, 40, 50, 16}}};

// "&More" runs an inner dialog and then a message box, and keeps what they returned.
class TOuterDialog : public TDialog {
public:
    TOuterDialog() : TDialog(nullptr, OuterTemplate) {
        Bind(MoreButton, [this] {
            TDialog inner(this, InnerTemplate);
            InnerResult = inner.Execute();
            InnerTicked = inner.Control<QCheckBox>(RedoxBox)->isChecked();
            Answer = MessageBox(this, "Ticked?", "Confirmation", MB_YESNO | MB_ICONQUESTION);
        });
    }
    int InnerResult = 0;
    bool InnerTicked = false;
    int Answer = 0;
};

class TestHooksTest : public testing::Test {
protected:
    TTestHooks Hooks;
};

TEST_F(TestHooksTest, MessageBoxesAreRecordedAndAnsweredInTurn) {
    // Without an argument, the entry answers an OK box with IDOK. The three entries are used in
    // the order queued.
    Hooks.ExpectMessage();
    Hooks.ExpectMessage(IDNO);
    Hooks.ExpectMessage(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Cannot open kemtutor.rxn", "Information", MB_OK | MB_ICONEXCLAMATION),
              IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Delete?", "Confirmation", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(
        MessageBox(nullptr, "More?", "Change question and/or answer?", MB_YESNOCANCEL | MB_ICONQUESTION),
        IDCANCEL);

    ASSERT_EQ(Hooks.Messages().size(), 3u);
    const TMessageRecord& first = Hooks.Messages()[0];
    EXPECT_EQ(first.Text, "Cannot open kemtutor.rxn");
    EXPECT_EQ(first.Caption, "Information") << "the caption stays even where the icon says otherwise";
    EXPECT_EQ(first.Icon, MB_ICONEXCLAMATION);
    EXPECT_EQ(first.Buttons, MB_OK);
    EXPECT_EQ(Hooks.Messages()[1].Buttons, MB_YESNO);
    EXPECT_EQ(Hooks.Messages()[2].Buttons, MB_YESNOCANCEL);
    EXPECT_EQ(Hooks.Messages()[2].Icon, MB_ICONQUESTION);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(TestHooksTest, UnscriptedOrWrongAnswersAreProblemsAndGetTheCloseAnswer) {
    struct TCase {
        unsigned Flags;
        int WrongAnswer;
        int CloseAnswer;
    };
    const TCase cases[] = {{MB_OK, IDYES, IDOK}, {MB_YESNO, IDOK, IDNO}, {MB_YESNOCANCEL, IDOK, IDCANCEL}};
    for (const TCase& c : cases) {
        // The queue is empty here, so this box is unexpected; the wrong answer is queued only
        // afterwards, or this box would take it. Both kinds of box are still recorded, so three
        // cases give six messages and six problems.
        EXPECT_EQ(MessageBox(nullptr, "Surprise", "Oops", c.Flags), c.CloseAnswer);
        Hooks.ExpectMessage(c.WrongAnswer);
        EXPECT_EQ(MessageBox(nullptr, "Wrong answer", "Oops", c.Flags), c.CloseAnswer);
    }
    EXPECT_EQ(Hooks.Messages().size(), 6u);
    const std::vector<std::string> problems = Hooks.Problems();
    ASSERT_EQ(problems.size(), 6u);
    // Problems keep the order of the boxes, so 0 and 1 belong to the MB_OK case; 6 is the value of
    // IDYES.
    EXPECT_EQ(problems[0], "unexpected message box \"Oops\" \"Surprise\"");
    EXPECT_EQ(problems[1], "answer 6 is not a button of message box \"Oops\" \"Wrong answer\"");
}

TEST_F(TestHooksTest, UnexpectedDialogEndsWithCancelAtOnce) {
    TDialog dialog(nullptr, InnerTemplate);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(Hooks.Problems(), ElementsAre("unexpected dialog \"Inner\""));
}

TEST_F(TestHooksTest, HandlerThatLeavesItsDialogOpenIsAProblem) {
    TDialog dialog(nullptr, InnerTemplate);
    Hooks.ExpectDialog([](QDialog& d) { EXPECT_TRUE(d.isVisible()) << "the handler gets the dialog shown"; });
    // The handler returns without closing the dialog, and Execute then ends it with IDCANCEL
    // instead of waiting.
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_THAT(Hooks.Problems(), ElementsAre("dialog \"Inner\" was left open by its handler"));
}

TEST_F(TestHooksTest, ClickOnAMissingButtonAndUnusedExpectationsAreProblems) {
    TDialog dialog(nullptr, InnerTemplate);
    Hooks.ExpectDialog([](QDialog& d) {
        // A missing id is noted and the handler goes on, so the second click still closes the
        // dialog.
        Click(d, 999);
        Click(d, IDOK);
    });
    // Left over on purpose. Unused entries come after the problems noted while the dialog ran.
    Hooks.ExpectDialog([](QDialog&) {});
    Hooks.ExpectMessage();
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(Hooks.Problems(),
                ElementsAre("dialog \"Inner\" has no button 999", "1 expected dialog(s) never opened",
                            "1 expected message box(es) never shown"));
}

TEST_F(TestHooksTest, DialogsOpenedByAHandlerTakeTheNextHandlersInTurn) {
    TOuterDialog outer;
    std::vector<std::string> order;
    Hooks.ExpectDialog([&](QDialog& d) {
        order.push_back("outer");
        Click(d, MoreButton);
        order.push_back("outer again");
        Click(d, IDOK);
    });
    Hooks.ExpectDialog([&](QDialog& d) {
        order.push_back(d.windowTitle().toStdString());
        Click(d, RedoxBox);
        Click(d, IDOK);
    });
    Hooks.ExpectMessage(IDYES);

    EXPECT_EQ(outer.Execute(), IDOK);
    EXPECT_THAT(order, ElementsAre("outer", "Inner", "outer again"));
    EXPECT_EQ(outer.InnerResult, IDOK);
    EXPECT_TRUE(outer.InnerTicked);
    EXPECT_EQ(outer.Answer, IDYES);
    EXPECT_EQ(Hooks.Messages().at(0).Caption, "Confirmation");
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

// Problems the test never read fail it: the test program's reporter gets them as the hooks end.
TEST(TestHooksReport, UnreadProblemsGoToTheReporterAsTheHooksEnd) {
    std::vector<std::string> reported;
    // The reporter is shared by all hooks, and this one refers to a local list, so it must be
    // replaced before the test ends.
    TTestHooks::SetProblemReporter([&](const std::string& problem) { reported.push_back(problem); });
    {
        TTestHooks hooks;
        hooks.ExpectDialog([](QDialog& d) { d.accept(); });
        MessageBox(nullptr, "Read", "Seen", MB_OK);
        // Reading counts as handling: neither of these two reaches the reporter, and the unused
        // dialog is not reported again at the end.
        EXPECT_THAT(hooks.Problems(), ElementsAre("unexpected message box \"Seen\" \"Read\"",
                                                  "1 expected dialog(s) never opened"));
        MessageBox(nullptr, "Not read", "Unseen", MB_OK);
    }
    {
        TTestHooks hooks;
        hooks.ExpectMessage(IDOK);
        MessageBox(nullptr, "Scripted", "Fine", MB_OK);
    }
    TTestHooks::SetProblemReporter([](const std::string& problem) { ADD_FAILURE() << problem; });
    EXPECT_THAT(reported, ElementsAre("unexpected message box \"Unseen\" \"Not read\""));
}

// The fixture's Hooks is already in place. Boxes and dialogs look up the current hooks by
// themselves, so a second set would leave it unclear which one answers.
TEST_F(TestHooksTest, OnlyOneSetOfHooksAtATime) { EXPECT_THROW(TTestHooks second, std::logic_error); }

} // namespace
