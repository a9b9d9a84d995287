// The balance dialog, on its own and as the tutor's last step in a balanced quiz.

#include "answer/gui/answer_window.h"
#include "answer/gui/equation_dialog.h"
#include "chem/notation.h"
#include "make_reaction.h"
#include "platform/help.h"
#include "platform/help_viewer.h"
#include "tutor_widgets.h"
#include "tutoring/gui/balance_dialog.h"
#include "tutoring/gui/message_window.h"
#include "tutoring/gui/tutor.h"
#include "working_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::IsEmpty;

namespace {

constexpr const char* Hydroxide = "Fe^3+ + OH- -> Fe(OH)3";

// What the student sees of the dialog: its message and the answer it shows.
struct TSeen {
    std::string Message;
    std::string Answer;
    bool operator==(const TSeen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TSeen& seen) {
        return out << "\"" << seen.Message << "\" over " << seen.Answer;
    }
};

// The species of the answer right, every coefficient 1.
TEquation Unbalanced() {
    TEquation answer;
    answer.Reactants = {SpeciesFormula("Fe", 3), SpeciesFormula("OH", -1)};
    answer.Products = {SpeciesFormula("Fe(OH)3", 0)};
    answer.ArrowEntered = true;
    return answer;
}

TSeen Seen(TBalanceDialog& dialog) {
    return {Description(&dialog), EquationNotation(*dialog.AnswerView->Equation())};
}

// Every choice is written onto the live answer at once, shown there and in the answer dialog's
// view, and the message is about the answer as it now stands; the hint is shown only when asked
// for, and only until the next choice.
TEST(BalanceDialog, EachChoiceIsWrittenAtOnceAndTheMessageIsAboutTheAnswerShown) {
    const auto reaction = MakeReaction("Fe(NO3)3(aq) + NaOH(aq) ->", Hydroxide);
    const TCorrectEquation correct = CorrectEquation(*reaction, TEquationMode::Balanced);
    TEquation answer = Unbalanced();
    TAnswerWindow behind(nullptr, false);
    behind.SetEquation(&answer);
    TTestHooks hooks;
    hooks.ExpectDialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<TBalanceDialog&>(d);
        EXPECT_EQ(d.windowTitle(), "Balance the Equation");

        QStringList names;
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i)
                if (auto* list = ControlOf<QComboBox>(d, TBalanceDialog::CoefficientList(side, i))) {
                    names << list->accessibleName();
                    EXPECT_EQ(list->count(), 99);
                    EXPECT_EQ(list->currentText(), "1");
                }
        EXPECT_EQ(names, QStringList({"Coefficient of Fe 3 plus", "Coefficient of O H minus",
                                      "Coefficient of Fe open O H close 3"}));
        EXPECT_EQ(d.focusWidget(), ControlOf(d, TBalanceDialog::CoefficientList(TSide::Reactants, 0)));
        EXPECT_EQ(Seen(dialog), (TSeen{"There are 1 O on the left and 3 on the right.", Hydroxide}));

        Choose(d, TBalanceDialog::CoefficientList(TSide::Reactants, 1), "2");
        EXPECT_EQ(answer.Reactants[1].Coefficient, 2);
        EXPECT_EQ(Description(&behind), "Fe 3 plus, plus 2 O H minus, yields Fe open O H close 3");
        EXPECT_EQ(Seen(dialog),
                  (TSeen{"There are 2 O on the left and 3 on the right.", "Fe^3+ + 2 OH- -> Fe(OH)3"}));
        Click(d, TBalanceDialog::HintButton);
        Click(d, TBalanceDialog::HintButton);
        EXPECT_EQ(dynamic_cast<TBalanceDialog&>(d).HintsUsed(), 1)
            << "a hint already shown is not counted again";
        EXPECT_EQ(Description(&d), "There are 2 O on the left and 3 on the right.\n"
                                   "Change the coefficient of O H minus.");
        const TLines& lines = dialog.MessageWindow->Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_GT(lines[1].FormulaEnd, lines[1].FormulaBegin) << "the species is drawn as a formula";

        Choose(d, TBalanceDialog::CoefficientList(TSide::Products, 0), "2");
        EXPECT_EQ(Seen(dialog),
                  (TSeen{"There are 1 Fe on the left and 2 on the right.", "Fe^3+ + 2 OH- -> 2 Fe(OH)3"}));
        Choose(d, TBalanceDialog::CoefficientList(TSide::Products, 0), "1");
        Choose(d, TBalanceDialog::CoefficientList(TSide::Reactants, 1), "3");
        EXPECT_EQ(Seen(dialog), (TSeen{"This equation is balanced.", "Fe^3+ + 3 OH- -> Fe(OH)3"}));
        Click(d, IDOK);
    });
    TBalanceDialog dialog(nullptr, &behind, correct.Text, answer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// In a balanced quiz the species right and a coefficient wrong earns 2 and opens the balance
// dialog; putting the coefficient right there earns 3, "&Answer" leaves the 2.
TEST(BalanceDialog, TheTutorLeadsToThreePointsOrEndsWithTwo) {
    struct Case {
        const char* Name;
        int Button;
        int End;
        int Points;
        const char* Final;
    };
    const Case cases[] = {
        {"balanced there", IDOK, IDOK, 3, "Fe^3+ + 3 OH- -> Fe(OH)3"},
        {"the answer asked for", IDCANCEL, IDBELOWTHREE, 2, "Fe^3+ + 2 OH- -> Fe(OH)3"},
    };
    const auto reaction = MakeReaction("Fe(NO3)3(aq) + NaOH(aq) ->", Hydroxide);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestHooks hooks;
        hooks.ExpectDialog([](QDialog& d) {
            PressKeys(d, TKeyboardDialog::BalancedAnswer, "Fe 3+ + O H 1- -> Fe ( O H ) 3");
            Click(d, IDOK);
        });
        hooks.ExpectDialog([&c](QDialog& d) {
            ASSERT_NE(dynamic_cast<TBalanceDialog*>(&d), nullptr);
            Choose(d, TBalanceDialog::CoefficientList(TSide::Reactants, 1), "2");
            if (c.Button == IDOK)
                Choose(d, TBalanceDialog::CoefficientList(TSide::Reactants, 1), "3");
            Click(d, c.Button);
        });
        if (c.Points == 3)
            hooks.ExpectMessage(IDOK);
        TEquationText answerText;
        int points = -1;
        TEquationDialog dialog(nullptr, *reaction, CorrectEquation(*reaction, TEquationMode::Balanced),
                               &answerText, &points, MakeTutor);
        EXPECT_EQ(dialog.Execute(), c.End);
        EXPECT_THAT(hooks.Problems(), IsEmpty());
        EXPECT_EQ(points, c.Points);
        EXPECT_EQ(EquationNotation(*dialog.AnswerWindow->Equation()), c.Final);
        if (c.Points == 3) {
            ASSERT_EQ(hooks.Messages().size(), 1u);
            EXPECT_EQ(hooks.Messages()[0].Caption, "Congratulations");
        }
    }
}

// Without a mouse: Tab goes from list to list, the arrow keys choose, Alt+H asks for the hint and
// Enter presses OK.
TEST(BalanceDialog, WorksFromTheKeyboardAlone) {
    const auto reaction = MakeReaction("Fe(NO3)3(aq) + NaOH(aq) ->", Hydroxide);
    const TCorrectEquation correct = CorrectEquation(*reaction, TEquationMode::Balanced);
    TEquation answer = Unbalanced();
    TTestHooks hooks;
    hooks.ExpectDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto key = [&d](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(d.focusWidget(), k, modifiers);
        };
        key(Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), ControlOf(d, TBalanceDialog::CoefficientList(TSide::Reactants, 1)));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(answer.Reactants[1].Coefficient, 3);
        key(Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), ControlOf(d, TBalanceDialog::CoefficientList(TSide::Products, 0)));
        key(Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(Description(&d), "This equation is balanced.");
        key(Qt::Key_Return);
    });
    TBalanceDialog dialog(nullptr, nullptr, correct.Text, answer);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// Help and F1 both open the help at the part about balancing.
TEST(BalanceDialog, HelpOpensThePartAboutBalancing) {
    TWorkingFolder folder;
    std::filesystem::copy_file(KEM_DATA_DIR "/kemtutor.html", "kemtutor.html");
    const auto reaction = MakeReaction("Fe(NO3)3(aq) + NaOH(aq) ->", Hydroxide);
    const TCorrectEquation correct = CorrectEquation(*reaction, TEquationMode::Balanced);
    TEquation answer = Unbalanced();
    TTestHooks hooks;
    hooks.ExpectDialog([](QDialog& d) {
        Click(d, TBalanceDialog::HelpButton);
        QString shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<platform::THelpViewer*>(widget); viewer && viewer->isVisible())
                shown = viewer->Page().fragment();
        EXPECT_EQ(shown, "balance");
        EXPECT_NE(ReadFileText("kemtutor.html").find("id=\"balance\""), std::string::npos);
        EXPECT_EQ(ControlOf<QAbstractButton>(d, TBalanceDialog::HelpButton)->text(), "Help");
        Click(d, IDCANCEL);
    });
    TBalanceDialog dialog(nullptr, nullptr, correct.Text, answer);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    platform::WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
}

} // namespace
