#include "answer/answer_check.h"
#include "answer/scoring.h"
#include "chem/notation.h"
#include "keys.h"
#include "library/text_format.h"

#include <gtest/gtest.h>

namespace {

class TFakeMessages : public TMessageSink {
public:
    std::vector<std::string> Shown;
    void ShowExclamation(std::string_view text, std::string_view caption) override {
        Shown.push_back(std::string(caption) + ": " + std::string(text));
    }
};

// Re-enters the answer as the tutoring dialogs might have left it, then scores it again.
class TFakeTutoring : public TTutoring {
public:
    std::string Correction;
    bool GaveUp = false;
    std::string CorrectTextSeen;
    std::string AnswerTextSeen;

    TTutoringResult Run(const TReaction&, const TCorrectEquation& correct, TEquation& answer,
                        TEquationText& correctText, TEquationText& answerText) override {
        CorrectTextSeen = EquationNotation(correctText);
        AnswerTextSeen = EquationNotation(answerText);
        TEquationKeyboard keyboard(answer);
        EXPECT_EQ(Type(keyboard, TKeyboardDialog::Answer, Correction), "");
        const int points = ScoreLive(correct, answer, correctText, answerText);
        return {points, !GaveUp && points == MaxPoints};
    }
};

const std::string Congratulations = "Congratulations: Very good, you have the correct net ionic equation.";

struct TCheck {
    TReaction Reaction = ReactionOf("Ag+ + Cl- -> AgCl");
    TCorrectEquation Correct = CorrectEquation(Reaction, TEquationMode::Plain);
    TEquation Answer;
    TEquationText AnswerText;
    TFakeMessages Messages;

    TCheckResult Run(std::string_view answerNotation, TTutoring* tutoring) {
        TEquationKeyboard keyboard(Answer);
        EXPECT_EQ(Type(keyboard, TKeyboardDialog::Answer, NotationKeys(answerNotation)), "");
        return TAnswerCheck(Reaction, Correct, Answer, AnswerText, Messages, tutoring).CmOk();
    }
};

TEST(AnswerCheck, ARightAnswerIsCongratulatedWithoutTutoring) {
    TCheck check;
    TFakeTutoring tutoring;
    const TCheckResult result = check.Run("Cl- + Ag+ -> AgCl", &tutoring);
    EXPECT_EQ(result.End, TCheckEnd::Three);
    EXPECT_EQ(result.Points, 3);
    EXPECT_FALSE(result.Tutored);
    EXPECT_EQ(check.Messages.Shown, std::vector<std::string>{Congratulations});
    EXPECT_EQ(tutoring.CorrectTextSeen, "");
}

TEST(AnswerCheck, WithoutTutoringAnAnswerBelowThreeEndsAtOnce) {
    TCheck check;
    const TCheckResult result = check.Run("Ag + Cl- -> AgCl", nullptr);
    EXPECT_EQ(result.End, TCheckEnd::BelowThree);
    EXPECT_EQ(result.Points, 2);
    EXPECT_TRUE(check.Messages.Shown.empty());
    // The final answer with its charges as entered.
    EXPECT_EQ(check.AnswerText, check.Answer.ToText());
    EXPECT_STREQ(check.AnswerText.Charge(TSide::Reactants, 1), "1-");
    EXPECT_STREQ(check.AnswerText.Formula(TSide::Products, 0), "AgCl");
}

// A balanced answer is congratulated only with its coefficients; the answer text keeps them.
TEST(AnswerCheck, ABalancedAnswerNeedsItsCoefficients) {
    const struct {
        const char* Answer;
        TCheckEnd End;
        int Points;
    } cases[] = {
        {"Fe^3+ + 3 OH- -> Fe(OH)3", TCheckEnd::Three, 3},
        {"Fe^3+ + OH- -> Fe(OH)3", TCheckEnd::BelowThree, 2},
        {"2 Fe^3+ + 6 OH- -> 2 Fe(OH)3", TCheckEnd::BelowThree, 2},
    };
    for (const auto& c : cases) {
        TCheck check;
        check.Reaction = ReactionOf("Fe^3+ + OH- -> Fe(OH)3");
        check.Correct = CorrectEquation(check.Reaction, TEquationMode::Balanced);
        TEquationKeyboard keyboard(check.Answer, TKeyboardVariant::BalancedAnswer);
        ASSERT_EQ(Type(keyboard, TKeyboardDialog::BalancedAnswer, NotationKeys(c.Answer)), "");
        const TCheckResult result = TAnswerCheck(check.Reaction, check.Correct, check.Answer,
                                                 check.AnswerText, check.Messages, nullptr)
                                        .CmOk();
        EXPECT_EQ(result.End, c.End) << c.Answer;
        EXPECT_EQ(result.Points, c.Points) << c.Answer;
        EXPECT_EQ(check.Messages.Shown.size(), c.End == TCheckEnd::Three ? 1u : 0u) << c.Answer;
        if (c.End == TCheckEnd::Three) {
            EXPECT_EQ(check.Messages.Shown[0],
                      Congratulations + "\nFe\u00B3\u207A + 3\u2009OH\u207B -> Fe(OH)\u2083");
        }
        if (c.End == TCheckEnd::BelowThree) {
            EXPECT_EQ(EquationNotation(check.AnswerText), c.Answer);
        }
    }
}

TEST(AnswerCheck, TutoringThatReachesThreeIsCongratulated) {
    TCheck check;
    TFakeTutoring tutoring;
    tutoring.Correction = "Ag 1+ + Cl 1- -> Ag Cl";
    const TCheckResult result = check.Run("Ag + Cl- -> AgCl", &tutoring);
    EXPECT_EQ(result.End, TCheckEnd::Three);
    EXPECT_EQ(result.Points, 3);
    EXPECT_TRUE(result.Tutored);
    EXPECT_EQ(check.Messages.Shown, std::vector<std::string>{Congratulations});
    // The tutoring starts from the texts as the scoring left them.
    EXPECT_EQ(tutoring.CorrectTextSeen, "Ag+ ->");
    EXPECT_EQ(tutoring.AnswerTextSeen, "Ag ->");
}

TEST(AnswerCheck, AnAnswerGivenUpInTutoringKeepsItsLastPointsAndFinalText) {
    TCheck check;
    TFakeTutoring tutoring;
    tutoring.GaveUp = true;
    // Worse than before, and the charge of Cl- taken away.
    tutoring.Correction = "Ag + Cl -> Ag";
    const TCheckResult result = check.Run("Ag + Cl- -> AgCl", &tutoring);
    EXPECT_EQ(result.End, TCheckEnd::BelowThree);
    EXPECT_EQ(result.Points, 0);
    EXPECT_TRUE(check.Messages.Shown.empty());
    EXPECT_EQ(EquationNotation(check.AnswerText), "Ag + Cl -> Ag");
    EXPECT_STREQ(check.AnswerText.Charge(TSide::Reactants, 1), "");
    // What the results keep of the first check, and of the tutoring as it reported itself.
    EXPECT_EQ(result.FirstPoints, 2);
    EXPECT_EQ(result.FirstAnswer, "Ag + Cl- -> AgCl");
    EXPECT_FALSE(result.Tutoring.ReachedThree);
}

// A "+" or "->" pressed last starts a substance that is never written; the check leaves it out.
TEST(AnswerCheck, AnEmptySubstanceIsNoPartOfTheAnswer) {
    struct TCase {
        const char* Keys;
        const char* Answer;
        const char* Text; // what the result dialog shows; at 3 points it is not used
    } cases[] = {
        {"Ag 1+ + Cl 1- -> Ag Cl +", "Ag+ + Cl- -> AgCl", nullptr},
        {"Ag 1+ + Cl 1- +", "Ag+ + Cl-", "Ag+ + Cl- ->"},
        {"Ag 1+ + Cl 1- ->", "Ag+ + Cl- ->", "Ag+ + Cl- ->"},
    };
    for (const TCase& c : cases) {
        TCheck check;
        TEquationKeyboard keyboard(check.Answer);
        EXPECT_EQ(Type(keyboard, TKeyboardDialog::Answer, c.Keys), "");
        TAnswerCheck(check.Reaction, check.Correct, check.Answer, check.AnswerText, check.Messages, nullptr)
            .CmOk();
        EXPECT_EQ(EquationNotation(check.Answer), c.Answer) << c.Keys;
        if (c.Text) {
            EXPECT_EQ(EquationNotation(check.AnswerText), c.Text) << c.Keys;
        }
    }
}

// The tutor says why nothing reacts only where the assistant derives that every ion stays in
// solution, and otherwise gives the generic texts. The corrections never lead away from "no
// reaction"; a "no reaction" given to a reaction leads into them from the reactants before it.
TEST(AnswerCheck, NoReactionIsExplainedOnlyWhereTheAssistantDerivesIt) {
    const std::string stay = "These substances do not react: all their ions stay in solution.";
    const struct {
        const char* Question;
        const char* Correct;
        const char* Answer;
        int Points;
        std::vector<std::string> Shown;
        bool Tutored;
    } cases[] = {
        {"NaCl(aq) + KNO3(aq) ->", "NaCl + KNO3 -> NR", "NR", 3, {Congratulations + "\n" + stay}, false},
        {"NaCl(aq) + KNO3(aq) ->", "NaCl + KNO3 -> NR", "Na+ + Cl- -> NaCl", 0, {"Oops: " + stay}, false},
        // Copper stays a metal and acetic acid mostly molecules: no "all their ions".
        {"Cu(s) + ZnSO4(aq) ->", "Cu + ZnSO4 -> NR", "NR", 3, {Congratulations}, false},
        {"Cu(s) + ZnSO4(aq) ->", "Cu + ZnSO4 -> NR", "Cu + Zn^2+ -> Cu^2+ + Zn", 0, {}, false},
        {"HC2H3O2(aq) + NaCl(aq) ->", "HC2H3O2 + NaCl -> NR", "H+ + Cl- -> HCl", 0, {}, false},
        {"What do salt and saltpetre do?", "NaCl + KNO3 -> NR", "NR", 3, {Congratulations}, false},
        {"AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl", "Ag+ + Cl- -> NR", 3, {Congratulations}, true},
    };
    for (const auto& c : cases) {
        TCheck check;
        TImportedLibrary library =
            ImportLibraryText("precipitation\t" + std::string(c.Question) + "\t" + c.Correct + "\n", "test");
        ASSERT_EQ(library.Faults, std::vector<std::string>{});
        check.Reaction = *library.Reactions[0];
        check.Correct = CorrectEquation(check.Reaction, TEquationMode::Plain);
        TFakeTutoring tutoring;
        tutoring.Correction = "Ag 1+ + Cl 1- -> Ag Cl";
        const TCheckResult result = check.Run(c.Answer, &tutoring);
        EXPECT_EQ(result.Points, c.Points) << c.Question << " answered " << c.Answer;
        EXPECT_EQ(check.Messages.Shown, c.Shown) << c.Question << " answered " << c.Answer;
        EXPECT_EQ(!tutoring.AnswerTextSeen.empty(), c.Tutored) << c.Question << " answered " << c.Answer;
        // What the results record: a box alone is no tutoring.
        EXPECT_EQ(result.Tutored, c.Tutored) << c.Question << " answered " << c.Answer;
        if (c.Tutored) {
            // The reactants matched; the products are what is left to correct.
            EXPECT_EQ(tutoring.AnswerTextSeen, " ->");
            EXPECT_EQ(tutoring.CorrectTextSeen, " -> AgCl");
        }
    }
    // Left as it was, the answer is the student's "no reaction" still.
    TCheck check;
    const TCheckResult result = check.Run("Ag+ + Cl- -> NR", nullptr);
    EXPECT_EQ(result.End, TCheckEnd::BelowThree);
    EXPECT_EQ(EquationNotation(check.AnswerText), "Ag+ + Cl- -> NR");
}

} // namespace
