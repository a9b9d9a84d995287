// Reasons in the wrong-substance dialog: where the assistant derives the question and agrees with
// its answer, one true reason; anywhere else none.

#include "make_reaction.h"
#include "tutor_fixture.h"
#include "tutoring/reasons.h"
#include "tutoring/substance_entry.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
    const char* Question;
    const char* Answer;
    TSide Side;
    const char* Wrong;
    const char* Reason; // the reason as the dialog writes it, or "" for none
};

std::string Written(const std::optional<TReason>& reason) {
    return reason ? SpeciesNotation(reason->Subject.Formula, std::to_string(reason->Subject.Charge).c_str()) +
                        reason->Text
                  : "";
}

constexpr TSide R = TSide::Reactants;
constexpr TSide P = TSide::Products;
constexpr const char* Silver = "AgNO3(aq) + NaCl(aq) ->";
constexpr const char* SilverAnswer = "Ag+ + Cl- -> AgCl";

TEST(ReasonsTest, CoveredQuestions) {
    const TCase cases[] = {
        {Silver, SilverAnswer, R, "Na+",
         "Na+ is a spectator ion: it is on both sides of the complete ionic equation, so it is left out."},
        {Silver, SilverAnswer, P, "NO3-",
         "NO3- is a spectator ion: it is on both sides of the complete ionic equation, so it is left out."},
        {Silver, SilverAnswer, R, "NaCl",
         "NaCl is soluble and written as its ions; only an ion that reacts belongs in the net ionic "
         "equation."},
        {Silver, SilverAnswer, P, "NaNO3",
         "NaNO3 is soluble and written as its ions; only an ion that reacts belongs in the net ionic "
         "equation."},
        {Silver, SilverAnswer, P, "Ag+", "AgCl is insoluble: it is written whole."},
        {Silver, SilverAnswer, P, "Cl-", "AgCl is insoluble: it is written whole."},
        {"HC2H3O2(aq) + NaOH(aq) ->", "HC2H3O2 + OH- -> C2H3O2- + H2O", R, "H+",
         "HC2H3O2 is a weak acid: it is written whole."},
        {"HC2H3O2(aq) + NaOH(aq) ->", "HC2H3O2 + OH- -> C2H3O2- + H2O", R, "C2H3O2-",
         "HC2H3O2 is a weak acid: it is written whole."},
        {"HCl(aq) + NH3(aq) ->", "H+ + NH3 -> NH4+", R, "NH4+", "NH3 is a weak base: it is written whole."},
        {"CaCO3(s) + HCl(aq) ->", "CaCO3 + H+ -> Ca^2+ + CO2 + H2O", R, "Ca^2+",
         "CaCO3 is insoluble: it is written whole."},
        {"Na2CO3(aq) + HCl(aq) ->", "CO3^2- + H+ -> CO2 + H2O", P, "CO3^2-",
         "CO2 is a gas: it is written whole."},
        {"Na2CO3(aq) + HCl(aq) ->", "CO3^2- + H+ -> CO2 + H2O", R, "HCl",
         "HCl is soluble and written as its ions; only an ion that reacts belongs in the net ionic "
         "equation."},
        {"Na2CO3(aq) + HCl(aq) ->", "CO3^2- + H+ -> CO2 + H2O", P, "H2CO3",
         "H2CO3 breaks down into CO2 and H2O: write those."},
        {"Na2SO3(aq) + HCl(aq) ->", "SO3^2- + H+ -> SO2 + H2O", P, "H2SO3",
         "H2SO3 breaks down into SO2 and H2O: write those."},
        {"HCl(aq) + NH3(aq) ->", "H+ + NH3 -> NH4+", P, "H2CO3", ""}, // no CO2 and H2O to write
        // Nothing the derivation says about these: no line.
        {Silver, SilverAnswer, R, "H2O", ""},
        {Silver, SilverAnswer, R, "KNO3", ""}, // not in this solution at all
        {Silver, SilverAnswer, R, "AgCl", ""}, // insoluble, but not a reactant
        {Silver, SilverAnswer, R, "Ag+", ""},  // a second copy of a reactant
        {Silver, SilverAnswer, R, "Cl+", ""},  // no such ion here
        {"Na2CO3(aq) + HCl(aq) ->", "CO3^2- + H+ -> CO2 + H2O", R, "H2CO3", ""}, // not written as it forms
    };
    for (const TCase& c : cases) {
        const auto reaction = MakeReaction(c.Question, c.Answer);
        EXPECT_EQ(Written(WrongSubstanceReason(*reaction, FormulaOf(c.Wrong), c.Side)), c.Reason)
            << c.Question << " " << c.Wrong;
    }
}

TEST(ReasonsTest, NoneWhereTheDerivationDoesNotCoverTheQuestion) {
    const TCase cases[] = {
        {"CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", "Cu^2+ + NH3 -> Cu(NH3)4^2+", R, "SO4^2-", ""},
        {"Zinc metal is placed in copper(II) sulfate solution.", "Zn + Cu^2+ -> Zn^2+ + Cu", R, "SO4^2-", ""},
        {"KMnO4(aq) + FeSO4(aq) + H2SO4(aq) ->", "MnO4- + Fe^2+ + H+ -> Mn^2+ + Fe^3+ + H2O", R, "K+", ""},
        // The teacher's answer is not the derived one: a reason might contradict it.
        {Silver, "Ag+ + NO3- -> AgNO3", R, "Na+", ""},
    };
    for (const TCase& c : cases) {
        const auto reaction = MakeReaction(c.Question, c.Answer);
        EXPECT_FALSE(WrongSubstanceReason(*reaction, FormulaOf(c.Wrong), c.Side))
            << c.Question << " " << c.Wrong;
    }
}

// The reason follows the message on a line of its own, one sentence; a spectator ion is only to
// be deleted, and the message says so alone.
TEST(ReasonsTest, TheMessageAndItsReasonAsTheDialogShowsThem) {
    const auto reaction = MakeReaction(Silver, SilverAnswer);
    const TEquation answer = AnswerOf("Na+ + NaCl + Ag+ -> AgCl");
    EXPECT_EQ(
        LinesNotation(TSubstanceEntry(answer, R, 0).Message(*reaction)),
        "Na+ is not a reactant. It should be deleted.\n"
        "Na+ is a spectator ion: it is on both sides of the complete ionic equation, so it is left out.");
    EXPECT_EQ(LinesNotation(TSubstanceEntry(answer, R, 1).Message(*reaction)),
              "NaCl is not a reactant. It should be reentered below or deleted.\n"
              "Use the buttons above to create a replacement or click the delete key.\n"
              "NaCl is soluble and written as its ions; only an ion that reacts belongs in the net ionic "
              "equation.");
}

} // namespace
