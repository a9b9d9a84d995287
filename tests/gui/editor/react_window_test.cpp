#include "editor/gui/react_window.h"

#include "answer/gui/answer_window.h"
#include "answer/keyboard_layout.h"
#include "chem/notation.h"
#include "editor/gui/change_dialog.h"
#include "editor/gui/new_question_dialog.h"
#include "editor/gui/tick_set_dialog.h"
#include "editor/list_layout.h"
#include "gui/press_keys.h"
#include "gui/print_to_pdf.h"
#include "library/gui/load_reactions.h"
#include "library/gui/type_dialog.h"
#include "library/reaction_file.h"
#include "library/tick_file.h"
#include "make_reaction.h"
#include "platform/test_hooks.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <sstream>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// ASSERT_TRUE in a void helper returns from the helper only, so after a failed write the test is
// marked as failed but goes on. The list is taken by value, so a caller can move a large one in.
void WriteLibrary(TReactionList list) { ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound); }

// The records are out of type order on purpose of the checks below: the file holds precipitation,
// redox, acid-base, but the window lists precipitation, acid-base, redox. So zero-based row 1 is
// file record 2 (HCl + NaOH), and row 2 is file record 1 (Zn + CuSO4).
TReactionList Sample() {
    TReactionList list;
    list.push_back(MakeReaction("AgNO3 + NaCl", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}));
    list.push_back(MakeReaction("Zn + CuSO4", rtRedox, {{"Zn", 0}, {"Cu", 2}}, {{"Zn", 2}, {"Cu", 0}}));
    list.push_back(MakeReaction("HCl + NaOH", rtAcidBase, {{"H", 1}, {"OH", -1}}, {{"H2O", 0}}));
    return list;
}

// Reads the library back from disk, so the result shows what was saved and not what the window
// holds. The questions come in file order, which differs from the order of the rows.
std::vector<std::string> FileQuestions() {
    TReactionList list;
    EXPECT_EQ(ReadReactionFile(ReactionFileName, list).Status, TReadStatus::Sound);
    std::vector<std::string> questions;
    for (const auto& record : list)
        questions.emplace_back(record->Question);
    return questions;
}

// Takes a zero-based place in the file, not a row of the window. The record is moved out of the
// local list, so it outlives it; a place past the end gives null, which the callers here do not
// expect and dereference at once.
std::unique_ptr<TReaction> FileRecord(std::size_t i) {
    TReactionList list;
    ReadReactionFile(ReactionFileName, list);
    return i < list.size() ? std::move(list[i]) : nullptr;
}

// Types into the question editor's keyboard; the string holds the keys separated by spaces, as in
// "S O 4 2-".
void Keys(QDialog& dialog, const std::string& keys) {
    PressKeys(dialog, TKeyboardDialog::QuestionEditor, keys);
}

// Queues the answer to the question editor and returns at once; nothing is typed until a command
// opens the dialog. The strings are captured by value because the script runs after this function
// has returned.
void EnterQuestion(TTestHooks& hooks, std::string question, std::string keys) {
    hooks.ExpectDialog([question, keys](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Create or edit a new question and answer.");
        dynamic_cast<TNewQuestionDialog&>(d).QuestionEdit->setText(QString::fromStdString(question));
        Keys(d, keys);
        Click(d, IDOK);
    });
}

// type -1 leaves the type the dialog opened with.
void ChooseType(TTestHooks& hooks, int type) {
    hooks.ExpectDialog([type](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Reaction Type");
        if (type >= 0)
            ControlOf<QRadioButton>(d, TTypeDialog::TypeButtonId(type))->setChecked(true);
        Click(d, IDOK);
    });
}

void EnterNumber(TTestHooks& hooks, std::string number, std::string shown = "") {
    hooks.ExpectDialog([number, shown](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Change/Delete Reaction");
        auto* edit = ControlOf<QLineEdit>(d, TChangeDialog::NumberId);
        EXPECT_EQ(edit->text().toStdString(), shown);
        edit->setText(QString::fromStdString(number));
        Click(d, IDOK);
    });
}

// The window's description is the text of the rows, as a screen reader gets it, which lets the
// tests check the list without reading pixels.
QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The interface of object, found the way a screen reader walks the tree down from from; or null.
QAccessibleInterface* Reached(QAccessibleInterface* from, const QObject* object) {
    if (from->object() == object)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* child = from->child(i))
            if (QAccessibleInterface* found = Reached(child, object))
                return found;
    return nullptr;
}

TEST(ReactWindow, ListsEachRowWithItsBoxAndTellsScreenReadersWhatItShows) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    window.resize(800, 600);
    window.show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), "Reactions:");
    // Formulas and equations in words, as a screen reader says them.
    EXPECT_EQ(Description(&window), "1.  Ag N O 3, plus Na Cl\nAg plus, plus Cl minus, yields Ag Cl\n"
                                    "2.  H Cl, plus Na O H\nH plus, plus O H minus, yields H 2 O\n"
                                    "3.  Zn, plus Cu S O 4\nZn, plus Cu 2 plus, yields Zn 2 plus, plus Cu");
    const int h = window.LineHeight();
    for (std::size_t row = 0; row < 3; ++row) {
        TMyCheck* box = window.RowBox(row);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), QRect(0, 10 + h + 3 * h * int(row), h, h));
        EXPECT_EQ(box->accessibleName(), QString("Select reaction %1").arg(row + 1));
    }
    // Tab reaches the boxes in row order; Space ticks a focused box, a click ticks too, and the
    // tick is the row's.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.RowBox(1));
    QTest::keyClick(window.RowBox(1), Qt::Key_Space);
    QTest::mouseClick(window.RowBox(2), Qt::LeftButton);
    EXPECT_FALSE(window.Editor.IsTicked(0));
    EXPECT_TRUE(window.Editor.IsTicked(1));
    EXPECT_TRUE(window.Editor.IsTicked(2));
    ASSERT_EQ(window.TickedReactions().size(), 2u);
    EXPECT_STREQ(window.TickedReactions()[0]->Question, "HCl + NaOH");
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(ReactWindow, ALargeLibraryHasBoxesOnlyForTheRowsInViewAndScrollsByItsKeys) {
    TWorkingFolder folder;
    TReactionList list;
    for (int i = 0; i < 10'000; ++i)
        list.push_back(
            MakeReaction(("Question " + std::to_string(i + 1)).c_str(), rtRedox, {{"Fe", 3}}, {{"Fe", 2}}));
    WriteLibrary(std::move(list));
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Editor.SetTicked(9'999, true);
    const auto boxes = window.viewport()->findChildren<TMyCheck*>();
    EXPECT_LT(boxes.size(), 40);
    QScrollBar* y = window.verticalScrollBar();
    QScrollBar* x = window.horizontalScrollBar();
    const int h = window.LineHeight();
    EXPECT_EQ(y->maximum(), VerticalRange(10'000, h, window.viewport()->height()));

    // A click on a box, then Down: the first key gives the focus back, the second scrolls.
    QTest::mouseClick(window.RowBox(0), Qt::LeftButton);
    EXPECT_TRUE(window.RowBox(0)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(y->value(), 0);
    EXPECT_TRUE(window.hasFocus());
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(y->value(), 1);
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(y->value(), 1 + y->pageStep());
    // End and Home move a page sideways, never to the ends of the list.
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(x->value(), 1);
    QTest::keyClick(&window, Qt::Key_Home);
    EXPECT_EQ(x->value(), 0);
    EXPECT_EQ(y->value(), 1 + y->pageStep());

    // Page Down stops where the last row's equation line is the view's last line, as the scroll
    // bar does: never a blank view.
    for (int page = 0; page < 3 * 10'000 / y->pageStep() + 2; ++page)
        QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_EQ(y->value(), y->maximum());
    const int bottom = 10 + h + 3 * h * 9'999 + 2 * h;
    EXPECT_GE(y->value() * h + window.viewport()->height(), bottom);
    EXPECT_LT(y->value() * h + window.viewport()->height(), bottom + h);
    EXPECT_LT(window.viewport()->findChildren<TMyCheck*>().size(), 40);
    ASSERT_NE(window.RowBox(9'999), nullptr);
    EXPECT_TRUE(window.RowBox(9'999)->isChecked());
    EXPECT_EQ(window.RowBox(0), nullptr);
    EXPECT_THAT(Description(&window).toStdString(),
                testing::EndsWith("10000.  Question 10000\nFe 3 plus, yields Fe 2 plus"));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(ReactWindow, AddWritesTheNewReactionToTheFile) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    EnterQuestion(hooks, "BaCl2 + Na2SO4", "Ba 2+ + S O 4 2- -> Ba S O 4");
    ChooseType(hooks, rtPrecipitation);
    window.CmAdd();
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4", "HCl + NaOH", "BaCl2 + Na2SO4"));
    const auto added = FileRecord(3);
    EXPECT_EQ(added->Type, rtPrecipitation);
    EXPECT_STREQ(added->Reactants[1].Formula, "SO4");
    EXPECT_EQ(added->Reactants[1].Charge, -2);
    EXPECT_STREQ(added->Products[0].Formula, "BaSO4");
    EXPECT_THAT(
        Description(&window).toStdString(),
        testing::HasSubstr("2.  Ba Cl 2, plus Na 2 S O 4\nBa 2 plus, plus S O 4 2 minus, yields Ba S O 4"));
}

TEST(ReactWindow, ChangeAsksAgainForANumberThatNamesNoRowThenRewritesTheRecord) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    EnterNumber(hooks, "abc");
    hooks.ExpectMessage(IDOK);
    // The text is read by its leading digits: "abc" has none and is refused with a message, after
    // which the dialog opens again still holding it; "3x" counts as 3, the Zn + CuSO4 row.
    EnterNumber(hooks, "3x", "abc");
    hooks.ExpectMessage(IDYES);
    hooks.ExpectDialog([](QDialog& d) {
        auto& editor = dynamic_cast<TNewQuestionDialog&>(d);
        EXPECT_EQ(editor.QuestionEdit->text(), "Zn + CuSO4");
        // The stored answer is entered, so correcting the question keeps it.
        EXPECT_EQ(EquationNotation(*editor.AnswerWindow->Equation()), "Zn + Cu^2+ -> Zn^2+ + Cu");
        editor.QuestionEdit->setText("Zn(s) + CuSO4(aq)");
        Click(d, IDOK);
    });
    // The type dialog is accepted untouched, and the record is still rtRedox at the end, so the
    // dialog must have opened on the record's own type.
    ChooseType(hooks, -1);
    window.CmChange();
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[0].Text, "You must enter a number for a reaction that exists!!");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(hooks.Messages()[0].Icon, MB_ICONEXCLAMATION);
    EXPECT_EQ(hooks.Messages()[1].Text, "Do you want to do more than just change reaction type?");
    EXPECT_EQ(hooks.Messages()[1].Caption, "Change question and/or answer?");
    EXPECT_EQ(hooks.Messages()[1].Icon, MB_ICONQUESTION);
    EXPECT_EQ(hooks.Messages()[1].Buttons, MB_YESNOCANCEL);
    // The record keeps its place in the file, second, although it was chosen as row 3.
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn(s) + CuSO4(aq)", "HCl + NaOH"));
    EXPECT_EQ(FileRecord(1)->Type, rtRedox);
    EXPECT_EQ(FileRecord(1)->Products[0].Charge, 2);
}

TEST(ReactWindow, DeleteRemovesTheRowsRecordFromTheFile) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    // Zero-based row 2 is Zn + CuSO4. The row above it is deleted next, so a tick kept by row
    // number would be lost or fall on another reaction.
    window.Editor.SetTicked(2, true);
    EnterNumber(hooks, "2");
    hooks.ExpectMessage(IDYES);
    window.CmDelete();
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_EQ(hooks.Messages()[0].Text, "Are you want to delete this reaction?\nHCl + NaOH");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Confirmation");
    EXPECT_EQ(hooks.Messages()[0].Buttons, MB_YESNO);
    // The second button, No, is the default, so a stray Enter does not delete.
    EXPECT_EQ(hooks.Messages()[0].Default, MB_DEFBUTTON2);
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4"));
    // The tick stays with its reaction, now row 2.
    ASSERT_EQ(window.TickedReactions().size(), 1u);
    EXPECT_STREQ(window.TickedReactions()[0]->Question, "Zn + CuSO4");
    EXPECT_TRUE(window.RowBox(1)->isChecked());

    // Number 1 is right both times, because the rows left move up after each deletion.
    for (int left = 2; left > 0; --left) {
        EnterNumber(hooks, "1");
        hooks.ExpectMessage(IDYES);
        window.CmDelete();
    }
    // Deleting the last record leaves a file of four bytes, not a missing file, and the window has
    // neither text nor boxes.
    EXPECT_EQ(std::filesystem::file_size(ReactionFileName), 4u);
    EXPECT_EQ(Description(&window), "");
    EXPECT_EQ(window.RowBox(0), nullptr);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// The quiz holds the reactions ticked, wherever the edits since have moved their rows.
TEST(ReactWindow, PrintQuizPrintsTheTickedReactionsAfterEditsMoveTheirRows) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    WriteFileText("kemtutor.hed", "Name:");
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    window.Editor.SetTicked(1, true); // HCl + NaOH
    window.Editor.SetTicked(2, true); // Zn + CuSO4
    // A precipitation joins the first group, above both; then the first row goes.
    EnterQuestion(hooks, "BaCl2 + Na2SO4", "Ba 2+ + S O 4 2- -> Ba S O 4");
    ChooseType(hooks, rtPrecipitation);
    window.CmAdd();
    EnterNumber(hooks, "1");
    hooks.ExpectMessage(IDYES);
    window.CmDelete();
    const std::string pdf = (std::filesystem::current_path() / "quiz.pdf").string();
    hooks.ExpectDialog([](QDialog& d) { Click(d, IDOK); }); // the options
    hooks.ExpectMessage(IDYES);
    hooks.ExpectDialog([](QDialog& d) { Click(d, IDOK); });
    hooks.ExpectDialog(PrintToPdf(pdf));
    window.Command(CM_PRINTQUIZ);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], testing::HasSubstr("1. HCl + NaOH"));
    EXPECT_THAT(pages[0], testing::HasSubstr("2. Zn + CuSO4"));
    EXPECT_THAT(pages[0], testing::Not(testing::HasSubstr("BaCl2")));
    EXPECT_THAT(pages[0], testing::Not(testing::HasSubstr("3.")));
}

// Another copy of the program saved the library since this one loaded it.
TEST(ReactWindow, ASaveOverAFileChangedBehindItAsksAndReloadAddsTheChangeAgain) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    window.Editor.SetTicked(0, true);
    {
        TReactionList theirs = Sample();
        theirs.push_back(MakeReaction("Theirs", rtRedox, {{"Fe", 3}}, {{"Fe", 2}}));
        WriteLibrary(std::move(theirs));
    }
    EnterQuestion(hooks, "Ours", "Ba 2+ + S O 4 2- -> Ba S O 4");
    ChooseType(hooks, rtPrecipitation);
    hooks.ExpectMessage(IDRELOAD);
    window.CmAdd();
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_EQ(hooks.Messages()[0].Text,
              "kemtutor.rxn was changed by another program since it was loaded. Reload it (your changes not "
              "saved yet are made again), or overwrite it? Overwrite replaces the other program's changes.");
    EXPECT_EQ(hooks.Messages()[0].Buttons, MB_RELOADOVERWRITECANCEL);
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4", "HCl + NaOH", "Theirs", "Ours"));
    EXPECT_THAT(Description(&window).toStdString(), testing::HasSubstr("5.  Theirs"));
    ASSERT_EQ(window.TickedReactions().size(), 1u);
    EXPECT_STREQ(window.TickedReactions()[0]->Question, "AgNO3 + NaCl");

    // Its own save is no change: the next one asks nothing; Overwrite writes the list as shown.
    EnterNumber(hooks, "5");
    hooks.ExpectMessage(IDYES);
    window.CmDelete();
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4", "HCl + NaOH", "Ours"));
    WriteLibrary(Sample());
    EnterNumber(hooks, "1");
    hooks.ExpectMessage(IDYES);
    hooks.ExpectMessage(IDOVERWRITE);
    window.CmDelete();
    EXPECT_THAT(FileQuestions(), ElementsAre("Zn + CuSO4", "HCl + NaOH", "Ours"));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// After "&Suggest" the type dialog starts on the kind of the suggestion, as the sample library
// files it; an answer other than the suggestion starts it on Miscellaneous.
TEST(ReactWindow, TheTypeDialogStartsOnTheKindOfTheSuggestion) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    struct {
        const char* Question;
        bool Suggest;
        int Type;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", true, rtPrecipitation},
        {"HCl(aq) + NaOH(aq) ->", true, rtAcidBase},
        {"Zn(s) + HCl(aq) ->", true, rtRedox},
        {"Na2CO3(aq)+HCl(aq)->", true, rtMiscellaneous},
        {"AgNO3(aq) + NaCl(aq) ->", false, rtMiscellaneous},
    };
    for (const auto& c : cases) {
        hooks.ExpectDialog([&](QDialog& d) {
            dynamic_cast<TNewQuestionDialog&>(d).QuestionEdit->setText(c.Question);
            if (c.Suggest)
                Click(d, SuggestButtonId);
            else
                Keys(d, "Ag 1+ + N O 3 1- -> Ag N O 3");
            Click(d, IDOK);
        });
        hooks.ExpectDialog([&](QDialog& d) {
            EXPECT_TRUE(ControlOf<QRadioButton>(d, TTypeDialog::TypeButtonId(c.Type))->isChecked())
                << c.Question;
            Click(d, IDOK);
        });
        // The last question repeats the first one added: Yes adds it all the same.
        if (!c.Suggest)
            hooks.ExpectMessage(IDYES);
        window.CmAdd();
        EXPECT_EQ(window.Editor.Reactions.back()->Type, c.Type) << c.Question;
    }
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_EQ(hooks.Messages()[0].Text,
              "Reaction 2 already has this question:\nAgNO3(aq) + NaCl(aq) ->\nSave it anyway?");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Question already in the library");
    EXPECT_EQ(hooks.Messages()[0].Buttons, MB_YESNO);
    EXPECT_EQ(hooks.Messages()[0].Default, MB_DEFBUTTON2);
    EXPECT_EQ(window.Editor.Reactions.size(), 8u);
}

TEST(ReactWindow, AFailedSaveShowsItsMessageAndLeavesTheFileWhole) {
    TWorkingFolder folder;
    WriteLibrary(Sample());
    const auto size = std::filesystem::file_size(ReactionFileName);
    TTestHooks hooks;
    TLibraryFile file;
    TReactWindow window(nullptr, file);
    // A read-only folder stops the save; root, whom it does not stop, is stopped by a file size
    // limit below the new file's size.
    std::filesystem::permissions(".", std::filesystem::perms(0555));
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(size), oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    EnterQuestion(hooks, "New", "Ba 2+ + S O 4 2- -> Ba S O 4");
    ChooseType(hooks, -1);
    hooks.ExpectMessage(IDOK);
    window.CmAdd();
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    std::filesystem::permissions(".", std::filesystem::perms(0755));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    // The reason comes first, and no other.
    EXPECT_THAT(hooks.Messages()[0].Text,
                testing::MatchesRegex("cannot [^\n]+: File too large\n\nThe file was not changed\\."));
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4", "HCl + NaOH"));
    // Nothing but the library and the lock file that root could make in the read-only folder.
    std::filesystem::remove(".kemtutor.rxn.lock");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
    // The change stays in the list, and the next save writes it.
    EXPECT_EQ(window.Editor.Reactions.size(), 4u);
    EnterNumber(hooks, "1");
    hooks.ExpectMessage(IDNO);
    ChooseType(hooks, rtPrecipitation);
    window.CmChange();
    EXPECT_THAT(FileQuestions(), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4", "HCl + NaOH", "New"));
}

// A point on the question line of a row in view.
QPoint OnRow(TReactWindow& window, std::size_t row) {
    const int h = window.LineHeight();
    // Four line heights from the left is past the box, which is one line height wide. RowTop
    // counts from the top of the list, so the scrolled part is taken off: with a line height of 16
    // and the bar at 5, that is 80 pixels.
    return {4 * h, RowTop(row, h) + h / 2 - window.verticalScrollBar()->value() * h};
}

// A list window shown at 800 x 600 pixels (or the height asked for) on a library of its own.
class ShownReactWindow : public testing::Test {
protected:
    void Open(TReactionList list, int height = 600) {
        // The library must be on disk before the window is made from it. The ASSERT at the end
        // leaves only this function, so a test goes on even if the window was not exposed.
        WriteLibrary(std::move(list));
        Window = std::make_unique<TReactWindow>(nullptr, File);
        Window->resize(800, height);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    // The order of these members matters: they are destroyed from last to first, so the window
    // goes while the library object, the hooks and the working folder still exist.
    TWorkingFolder Folder;
    TTestHooks Hooks;
    TLibraryFile File;
    std::unique_ptr<TReactWindow> Window;
};

// A double-click on a row, Enter on the focused box of a row and Enter on the row last clicked
// each change that row: no number dialog opens (the hooks would report it).
TEST_F(ShownReactWindow, DoubleClickOrEnterChangesARowWithoutTheNumberDialog) {
    Open(Sample()); // rows: AgNO3 (precipitation), HCl (acid-base), Zn (redox)
    TReactWindow& window = *Window;
    TTestHooks& hooks = Hooks;

    hooks.ExpectMessage(IDNO);
    ChooseType(hooks, rtMiscellaneous);
    QTest::mouseDClick(window.viewport(), Qt::LeftButton, {}, OnRow(window, 1));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_EQ(FileRecord(2)->Type, rtMiscellaneous); // HCl + NaOH
    EXPECT_EQ(window.CurrentRow, 1u);

    hooks.ExpectMessage(IDYES);
    hooks.ExpectDialog([](QDialog& d) {
        auto& editor = dynamic_cast<TNewQuestionDialog&>(d);
        EXPECT_EQ(editor.QuestionEdit->text(), "AgNO3 + NaCl");
        EXPECT_EQ(EquationNotation(*editor.AnswerWindow->Equation()), "Ag+ + Cl- -> AgCl");
        Click(d, IDCANCEL);
    });
    window.RowBox(0)->setFocus();
    QTest::keyClick(window.RowBox(0), Qt::Key_Return);
    EXPECT_THAT(hooks.Problems(), IsEmpty());

    // A click marks the row; Enter in the list then changes it.
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, OnRow(window, 1));
    EXPECT_TRUE(window.hasFocus());
    hooks.ExpectMessage(IDCANCEL);
    QTest::keyClick(&window, Qt::Key_Enter);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 3u);
    // Delete's number box starts with the marked row's number.
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(ControlOf<QLineEdit>(d, TChangeDialog::NumberId)->text(), "2");
        Click(d, IDCANCEL);
    });
    window.CmDelete();
    EXPECT_THAT(hooks.Problems(), IsEmpty());

    // While a type is hidden, Change is not offered, and neither is a double-click. The Display
    // dialog opens with the types shown ticked.
    // Each time only precipitation is chosen.
    auto showPrecipitation = [&](bool allShown) {
        hooks.ExpectDialog([allShown](QDialog& d) {
            for (int type = 0; type < ReactionTypeCount; ++type) {
                auto* box = ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(type));
                EXPECT_EQ(box->isChecked(), allShown || type == rtPrecipitation) << type;
                box->setChecked(type == rtPrecipitation);
            }
            Click(d, IDOK);
        });
        window.CmDisplay();
    };
    showPrecipitation(true);
    showPrecipitation(false);
    QTest::mouseDClick(window.viewport(), Qt::LeftButton, {}, OnRow(window, 0));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// Ctrl+F's find bar: typing moves to the first row holding the text, scrolled into view; Enter
// and Shift+Enter go on to the next and the previous; Esc closes the bar.
TEST_F(ShownReactWindow, FindMovesToTheRowAndEnterGoesOn) {
    TReactionList list;
    for (int i = 0; i < 60; ++i)
        list.push_back(
            MakeReaction(("Question " + std::to_string(i + 1)).c_str(), rtRedox, {{"Fe", 3}}, {{"Fe", 2}}));
    list[30] = MakeReaction("BaCl2 + Na2SO4", rtRedox, {{"Ba", 2}, {"SO4", -2}}, {{"BaSO4", 0}});
    list[45] = MakeReaction("Sulfate in question 46", rtRedox, {{"Fe", 3}}, {{"Fe", 2}});
    Open(std::move(list), 400);
    TReactWindow& window = *Window;
    TTestHooks& hooks = Hooks;

    EXPECT_TRUE(window.Command(CM_FIND));
    TFindBar* bar = window.FindBar;
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->Edit->hasFocus());
    // A screen reader reaches the field, its label and its status down the list's tree.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* field = Reached(tree, bar->Edit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Find");
    EXPECT_TRUE(field->state().focused);
    QAccessibleInterface* label = Reached(tree, bar->findChild<QLabel*>());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "Find:");
    ASSERT_FALSE(label->relations(QAccessible::Labelled).isEmpty());
    EXPECT_EQ(label->relations(QAccessible::Labelled)[0].first->object(), bar->Edit);
    QAccessibleInterface* status = Reached(tree, bar->Status);
    ASSERT_NE(status, nullptr);
    // The list starts below the bar.
    EXPECT_GE(window.viewport()->geometry().top(), bar->geometry().bottom());

    QTest::keyClicks(bar->Edit, "so4^2-");
    EXPECT_EQ(window.CurrentRow, 30u);
    EXPECT_EQ(status->text(QAccessible::Name), "1 of 1");
    EXPECT_EQ(status->text(QAccessible::Description).toStdString(),
              "31.  Ba Cl 2, plus Na 2 S O 4\nBa 2 plus, plus S O 4 2 minus, yields Ba S O 4");
    EXPECT_THAT(Description(&window).toStdString(),
                testing::HasSubstr(
                    "Marked: 31.  Ba Cl 2, plus Na 2 S O 4\nBa 2 plus, plus S O 4 2 minus, yields Ba S O 4"));
    const int h = window.LineHeight();
    const int top = window.verticalScrollBar()->value() * h;
    EXPECT_GE(RowTop(30, h), top);
    EXPECT_LE(RowTop(30, h) + 2 * h, top + window.viewport()->height());

    bar->Edit->clear();
    QTest::keyClicks(bar->Edit, "SULFATE");
    EXPECT_EQ(window.CurrentRow, 45u); // the question, in another case
    QTest::keyClick(bar->Edit, Qt::Key_Return);
    EXPECT_EQ(window.CurrentRow, 45u); // the only match, found again
    bar->Edit->setText("Question 1");
    QTest::keyClick(bar->Edit, Qt::Key_Return);
    EXPECT_EQ(window.CurrentRow, 0u); // past the end, round to the first: "Question 1"
    EXPECT_EQ(bar->Status->text(), "1 of 11");
    QTest::keyClick(bar->Edit, Qt::Key_Return);
    EXPECT_EQ(window.CurrentRow, 9u); // "Question 10"
    EXPECT_EQ(bar->Status->text(), "2 of 11");
    QTest::keyClick(bar->Edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(window.CurrentRow, 0u);
    QTest::keyClicks(bar->Edit, "xyz");
    EXPECT_EQ(bar->Status->text(), "Not found");
    EXPECT_EQ(window.CurrentRow, 0u);

    // Esc closes the bar from the list too, once a click has taken the focus there.
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, {4, 4});
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    window.CmFind();
    EXPECT_TRUE(bar->isVisible());
    QTest::keyClick(bar->Edit, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(window.hasFocus());
    EXPECT_EQ(window.viewport()->geometry().top(), window.frameWidth());
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST_F(ShownReactWindow, TickAllAndUntickAllActOnTheRowsShown) {
    Open(Sample());
    TReactWindow& window = *Window;
    TTestHooks& hooks = Hooks;
    // The ticks are checked in two places, the reactions the window returns and the box on screen,
    // because a change made by command must reach both.
    EXPECT_TRUE(window.Command(CM_TICKALL));
    EXPECT_EQ(window.TickedReactions().size(), 3u);
    EXPECT_TRUE(window.RowBox(2)->isChecked());
    EXPECT_TRUE(window.Command(CM_UNTICKALL));
    EXPECT_TRUE(window.TickedReactions().empty());
    EXPECT_FALSE(window.RowBox(2)->isChecked());
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

std::vector<std::string> TickedQuestions(const TReactWindow& window) {
    std::vector<std::string> questions;
    for (const TReaction* record : window.TickedReactions())
        questions.emplace_back(record->Question);
    return questions;
}

// The list window over the library in the working folder, as the program opens it.
struct TOpened {
    TLibraryFile File;
    TReactWindow Window{nullptr, File};
};

// A click on a row's box is kept beside the library at once: the next run ticks the same
// reaction, also after another program put a reaction before it and the file no longer holds
// another one that was ticked.
TEST(TickSets, TicksAreKeptBesideTheLibraryForTheNextRun) {
    TWorkingFolder folder;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, Sample()).Sound);
    TTestHooks hooks;
    {
        TOpened first;
        first.Window.resize(800, 600);
        first.Window.show();
        QTest::mouseClick(first.Window.RowBox(1), Qt::LeftButton);
        first.Window.SetTicked(2, true);
        EXPECT_THAT(TickedQuestions(first.Window), ElementsAre("HCl + NaOH", "Zn + CuSO4"));
    }
    TReactionList edited = Sample();
    edited.erase(edited.begin() + 1); // Zn + CuSO4
    edited.insert(edited.begin(), MakeReaction("HF + KOH", rtAcidBase, {{"HF", 0}, {"OH", -1}}, {{"F", -1}}));
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, edited).Sound);
    TOpened next;
    EXPECT_THAT(TickedQuestions(next.Window), ElementsAre("HCl + NaOH"));
    EXPECT_TRUE(next.Window.Editor.IsTicked(2));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_TRUE(hooks.Messages().empty());
}

void SaveSetAs(TTestHooks& hooks, const std::string& name, const char* said) {
    hooks.ExpectDialog([name, said](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Save Ticked Set");
        QStringList texts;
        for (const QLabel* label : d.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(said)) << texts.join('|').toStdString();
        ControlOf<QLineEdit>(d, TTickSetDialog::NameId)->setText(QString::fromStdString(name));
        Click(d, IDOK);
    });
}

// The ticks are saved under a name and ticked again, in place of the ticks then; saving under a
// name already used asks first. A question of the set no longer in the list is told by its question.
TEST(TickSets, SaveTickedSetNamesTheTicksAndTickSetTicksThemAgain) {
    TWorkingFolder folder;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, Sample()).Sound);
    TTestHooks hooks;
    TOpened opened;
    TReactWindow& window = opened.Window;
    window.resize(800, 600);
    window.show();
    // Nothing ticked, no set saved: each says so and opens nothing.
    hooks.ExpectMessage(IDOK);
    hooks.ExpectMessage(IDOK);
    window.Command(CM_SAVETICKEDSET);
    window.Command(CM_TICKSET);
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[0].Text, NothingToSaveText);
    EXPECT_EQ(hooks.Messages()[1].Text, NoSetText);

    window.SetTicked(0, true);
    window.SetTicked(2, true);
    hooks.ExpectDialog([](QDialog& d) { // a name of spaces is no name
        ControlOf<QLineEdit>(d, TTickSetDialog::NameId)->setText("   ");
        Click(d, IDOK);
        Click(d, IDCANCEL);
    });
    hooks.ExpectMessage(IDOK);
    window.Command(CM_SAVETICKEDSET);
    EXPECT_EQ(hooks.Messages().back().Text, "Give the set a name.");
    SaveSetAs(hooks, "  Week  3 ", "Saves the 2 ticked questions under a name.");
    window.Command(CM_SAVETICKEDSET);
    window.CmTickAll(false);
    window.SetTicked(1, true);
    SaveSetAs(hooks, "Acids", "Saves the 1 ticked question under a name.");
    window.Command(CM_SAVETICKEDSET);
    // Week 3 again: No keeps the set as it was.
    SaveSetAs(hooks, "Week 3", "Saves the 1 ticked question under a name.");
    hooks.ExpectMessage(IDNO);
    window.Command(CM_SAVETICKEDSET);
    EXPECT_EQ(hooks.Messages().back().Text, "A set named Week 3 is saved already. Replace it?");

    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Tick Set");
        auto* list = ControlOf<QComboBox>(d, TTickSetDialog::NameId);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), "Week 3 (2 questions)");
        EXPECT_EQ(list->itemText(1), "Acids (1 question)");
        list->setCurrentIndex(0);
        Click(d, IDOK);
    });
    window.Command(CM_TICKSET);
    EXPECT_THAT(TickedQuestions(window), ElementsAre("AgNO3 + NaCl", "Zn + CuSO4"));
    EXPECT_TRUE(window.RowBox(0)->isChecked());
    EXPECT_FALSE(window.RowBox(1)->isChecked());

    // The sets outlive the run; a reaction of one deleted since is told, not an error.
    const TTicks kept = ReadTickFile(TickFilePath(ReactionFileName)).Ticks;
    ASSERT_EQ(kept.Sets.size(), 2u);
    EXPECT_EQ(kept.Sets[0].Name, "Week 3");
    TReactionList edited = Sample();
    edited.erase(edited.begin());
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, edited).Sound);
    TOpened next;
    hooks.ExpectDialog([](QDialog& d) { Click(d, IDOK); });
    hooks.ExpectMessage(IDOK);
    next.Window.Command(CM_TICKSET);
    EXPECT_EQ(hooks.Messages().back().Text,
              "1 question of the set is not in the list: deleted, changed since the set was saved, or of a "
              "type not shown.\nAgNO3 + NaCl");
    EXPECT_THAT(TickedQuestions(next.Window), ElementsAre("Zn + CuSO4"));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// A damaged ticks file is read as far as it is sound and its faults are told as the list opens;
// the first change of the ticks keeps the file as it was found and says where.
TEST(TickSets, ADamagedTicksFileIsReadAsFarAsItIsSoundAndKept) {
    TWorkingFolder folder;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, Sample()).Sound);
    const std::string sound = TickKey(*Sample()[1]);
    WriteFileText(TickFileName, sound + "\nredox\tZn\n[Unit 2]\n" + sound + "\n");
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    TOpened opened;
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(
        hooks.Messages()[0].Text,
        "These lines of the ticks kept beside the library could not be read and were left out; the "
        "rest were read:\nkemtutor.ticks:2: expected 3 TAB-separated fields (TYPE, QUESTION, EQUATION), "
        "found 2");
    EXPECT_THAT(TickedQuestions(opened.Window), ElementsAre("Zn + CuSO4"));

    hooks.ExpectMessage(IDOK);
    opened.Window.SetTicked(0, true);
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[1].Text, "The damaged ticks file was kept as kemtutor.ticks.damaged.");
    const TTicks kept = ReadTickFile(TickFileName).Ticks;
    ASSERT_NE(kept.Set("Unit 2"), nullptr);
    EXPECT_THAT(kept.Set("Unit 2")->Keys, ElementsAre(sound));
    EXPECT_EQ(kept.Ticked.size(), 2u);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// A box names at most a screenful of damaged lines, however many the file has.
TEST(TickSets, ManyDamagedLinesAreNamedAsAScreenfulAndCounted) {
    TWorkingFolder folder;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, Sample()).Sound);
    std::string junk;
    for (int i = 0; i < 25; ++i)
        junk += "[]\n";
    WriteFileText(TickFileName, junk);
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    TOpened opened;
    ASSERT_EQ(hooks.Messages().size(), 1u);
    const QStringList lines = QString::fromStdString(hooks.Messages()[0].Text).split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[10], "kemtutor.ticks:10: a set needs a name");
    EXPECT_EQ(lines[11], "and 15 more");
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// Ticks that cannot be kept are told once as the list opens and once as a click first fails, not
// at every click after it; a set that cannot be saved is told again.
TEST(TickSets, TicksThatCannotBeKeptAreToldOnceAndASetNotSavedAgain) {
    TWorkingFolder folder;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, Sample()).Sound);
    std::filesystem::create_directory(TickFileName);
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    TOpened opened;
    hooks.ExpectMessage(IDOK);
    opened.Window.SetTicked(0, true);
    opened.Window.SetTicked(1, true);
    SaveSetAs(hooks, "Week 3", "Saves the 2 ticked questions under a name.");
    hooks.ExpectMessage(IDOK);
    opened.Window.Command(CM_SAVETICKEDSET);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 3u);
    EXPECT_EQ(hooks.Messages()[0].Text, "The ticks kept beside the library could not be read (cannot open "
                                        "kemtutor.ticks: Is a directory); no tick is kept while it cannot be "
                                        "read.");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(hooks.Messages()[i].Text, "The ticks could not be kept: cannot open kemtutor.ticks: Is a "
                                            "directory; it is not written over.");
        EXPECT_EQ(hooks.Messages()[i].Caption, "Warning");
    }
    EXPECT_THAT(TickedQuestions(opened.Window), ElementsAre("AgNO3 + NaCl", "HCl + NaOH"));
    EXPECT_TRUE(std::filesystem::is_directory(TickFileName));
}

// Two copies of the program on one folder: a set one saves is listed by the other's Tick Set and
// kept when the other changes its ticks.
TEST(TickSets, ASetAnotherCopySavedIsListedAndKept) {
    TWorkingFolder folder;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, Sample()).Sound);
    TTestHooks hooks;
    TOpened one;
    TOpened other;
    one.Window.SetTicked(0, true);
    SaveSetAs(hooks, "Week 3", "Saves the 1 ticked question under a name.");
    one.Window.Command(CM_SAVETICKEDSET);
    other.Window.SetTicked(2, true);
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(ControlOf<QComboBox>(d, TTickSetDialog::NameId)->currentText(), "Week 3 (1 question)");
        Click(d, IDOK);
    });
    other.Window.Command(CM_TICKSET);
    EXPECT_THAT(TickedQuestions(other.Window), ElementsAre("AgNO3 + NaCl"));
    EXPECT_NE(ReadTickFile(TickFileName).Ticks.Set("Week 3"), nullptr);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
