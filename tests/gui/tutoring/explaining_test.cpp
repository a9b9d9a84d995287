// What the tutor explains, through the real dialogs: the reason under a wrong substance, the hints
// of the missing-substance dialog and the steps offered with the congratulations.

#include "answer/gui/equation_dialog.h"
#include "chem/notation.h"
#include "core/answer/keys.h"
#include "tutor_widgets.h"
#include "tutoring/gui/message_window.h"
#include "tutoring/gui/steps_window.h"
#include "tutoring/gui/substance_dialog.h"
#include "tutoring/gui/tutor.h"

#include <QAbstractButton>
#include <QAccessible>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The answer dialog of a question, with the tutor and the boxes of the quiz behind its check.
struct TAsked {
    TReaction Reaction;
    TEquationText AnswerText;
    int Points = -1;
    TEquationDialog Dialog;

    TAsked(const char* question, std::string_view correct)
        : Reaction(ReactionOf(correct)), Dialog(nullptr, (std::strcpy(Reaction.Question, question), Reaction),
                                                CorrectEquation(Reaction, TEquationMode::Plain), &AnswerText,
                                                &Points, MakeTutor, MakeStepsBoxes) {}
    // Queues the student's answer and "&Check".
    static void Answer(TTestHooks& hooks, std::string keys) {
        hooks.ExpectDialog([keys](QDialog& d) {
            PressKeys(d, TKeyboardDialog::Answer, keys);
            Click(d, IDOK);
        });
    }
};

TEST(Explaining, AReasonUnderTheWrongSubstanceThenTwoHintsForTheMissingOne) {
    TTestHooks hooks;
    TAsked asked("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl");
    asked.Answer(hooks, "Ag 1+ + Na Cl -> Ag Cl");
    hooks.ExpectDialog([](QDialog& d) {
        auto& wrong = dynamic_cast<TEditSubstanceDialog&>(d);
        EXPECT_EQ(
            Description(&wrong),
            "Na Cl is not a reactant. It should be reentered below or deleted.\n"
            "Use the buttons above to create a replacement or click the delete key.\n"
            "Na Cl is soluble and written as its ions; only an ion that reacts belongs in the net ionic "
            "equation.");
        Click(d, DeleteButtonId);
    });
    hooks.ExpectDialog([](QDialog& d) {
        auto& missing = dynamic_cast<TAddSubstanceDialog&>(d);
        const std::string message = "There is a reactant missing in this reaction.\n"
                                    "Use the buttons above to create a new substance.";
        auto* hint = ControlOf<QAbstractButton>(d, HintButtonId);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(), "&Hint");
        const int height = missing.MessageWindow->height();
        EXPECT_GE(height, missing.MessageWindow->LinesHeight(missing.MessageWindow->width()))
            << "no room made for the hints";
        Click(d, HintButtonId);
        EXPECT_EQ(Description(&missing), message + "\nThe missing reactant is a negative ion.");
        EXPECT_TRUE(hint->isEnabled());
        Click(d, HintButtonId);
        EXPECT_EQ(Description(&missing),
                  message + "\nThe missing reactant is a negative ion.\nIt contains Cl.");
        EXPECT_FALSE(hint->isEnabled());
        EXPECT_EQ(missing.MessageWindow->height(), height);
        EXPECT_LE(missing.MessageWindow->LinesHeight(missing.MessageWindow->width()), height);
        PressKeys(d, TKeyboardDialog::AddSubstance, "Cl 1-");
        Click(d, IDOK);
    });
    // "&Steps" in the congratulations opens the steps, and the box comes back for its OK.
    hooks.ExpectMessage(IDMORE);
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Steps");
        const std::string steps = Description(&d);
        EXPECT_THAT(
            steps,
            testing::HasSubstr(
                "\nAg N O 3 aqueous, plus Na Cl aqueous, yields Ag Cl solid, plus Na N O 3 aqueous\n"));
        EXPECT_EQ(dynamic_cast<TStepsWindow&>(d).View->accessibleName().toStdString(), steps);
        Click(d, IDOK);
    });
    hooks.ExpectMessage(IDOK);
    EXPECT_EQ(asked.Dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_EQ(asked.Points, 3);
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[0].Caption, "Congratulations");
    EXPECT_THAT(hooks.Messages()[0].More, ElementsAre("&Steps"));
}

TEST(Explaining, ADeclinedQuestionHasNoReasonAndNoSteps) {
    TTestHooks hooks;
    TAsked asked("CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", "Cu^2+ + NH3 -> Cu(NH3)4^2+");
    asked.Answer(hooks, "Cu 2+ + N H 3 + S O 4 2- -> Cu ( N H 3 ) 4 2+");
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(Description(&d),
                  "S O 4 2 minus is not a reactant. It should be reentered below or deleted.\n"
                  "Use the buttons above to create a replacement or click the delete key.");
        Click(d, DeleteButtonId);
    });
    hooks.ExpectMessage(IDOK);
    EXPECT_EQ(asked.Dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_THAT(hooks.Messages()[0].More, IsEmpty());
}

} // namespace
