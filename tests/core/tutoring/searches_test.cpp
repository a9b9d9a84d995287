#include "answer/scoring.h"
#include "tutor_fixture.h"
#include "tutoring/searches.h"

#include <gtest/gtest.h>

namespace {

TEST(Searches, SingleElementCountsCapitals) {
    const std::pair<const char*, bool> cases[] = {{"O2", true},    {"Ag", true},     {"", true},
                                                  {"2", true},     {"ZnCl2", false}, {"OH", false},
                                                  {"KClO3", false}};
    for (auto [text, single] : cases)
        EXPECT_EQ(IsSingleElement(text), single) << text;
}

// The reaction's correct reactants against the answer's, after the first scoring.
struct TScored {
    TEquation Answer;
    TEquationText Correct;
    TScored(std::string_view correct, std::string_view answer)
        : Answer(AnswerOf(answer)), Correct(EquationText(ReactionOf(correct))) {}
    // The loop passes over a compound that is right as it stands.
    std::string Dissociable(const char* text) {
        const int f = FindDissociable(Answer.Reactants, text, [this](int i) {
            return IsSpeciesOf(Correct, TSide::Reactants, Answer.Reactants[static_cast<std::size_t>(i)]);
        });
        return f >= 0 ? Notation(Answer.Reactants[static_cast<std::size_t>(f)]) : "none";
    }
};

TEST(Searches, DissociableCompoundsStopAtTheSubstanceOrASingleElement) {
    struct TCase {
        const char* Correct;
        const char* Answer;
        const char* Missing;
        const char* Found;
    } cases[] = {
        {"Ag+ + Cl- -> AgCl", "AgNO3 + NaCl -> AgCl", "Ag", "AgNO3"},
        {"Ag+ + Cl- -> AgCl", "AgNO3 + NaCl -> AgCl", "Cl", "NaCl"},
        {"Ag+ + Cl- -> AgCl", "KClO3 -> AgCl", "Cl", "KClO3"},     // a plain substring
        {"Ag+ + Cl- -> AgCl", "Ag+ + NaCl -> AgCl", "Cl", "none"}, // stops at Ag
        {"Ag+ + Cl- -> AgCl", "Cl + NaCl -> AgCl", "Cl", "none"},  // stops at Cl itself
        {"Ag+ + Cl- -> AgCl", "NaCl + Ag -> AgCl", "Cl", "NaCl"},
        // OH- is right as it stands: the H inside it is not offered.
        {"H+ + OH- -> H2O", "OH- -> H2O", "H", "none"},
        {"H+ + OH- -> H2O", "OH- + HCl -> H2O", "H", "HCl"},
        // A second copy of a right compound is right as well: no hint says it is not a reactant.
        {"Al(OH)3 + OH- -> Al(OH)4-", "Al(OH)3 + Al(OH)3 -> Al(OH)4-", "OH", "none"},
        {"Al(OH)3 + OH- -> Al(OH)4-", "Al(OH)3 + NaOH -> Al(OH)4-", "OH", "NaOH"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TScored(c.Correct, c.Answer).Dissociable(c.Missing), c.Found)
            << c.Answer << " for " << c.Missing;
}

TEST(Searches, ASpeciesIsItsTextAndChargeAndARepeatIsOneWrittenBefore) {
    const TEquationText correct = EquationText(ReactionOf("Sr^2+ + CO3^2- -> SrCO3"));
    const TEquation answer = AnswerOf("Sr^2+ + CO3^2- + Sr + Sr^2+ -> SrCO3");
    const bool species[] = {true, true, false, true};
    const bool repeated[] = {false, false, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(IsSpeciesOf(correct, TSide::Reactants, answer.Reactants[static_cast<std::size_t>(i)]),
                  species[i])
            << i;
        EXPECT_EQ(IsRepeated(answer.Reactants, i), repeated[i]) << i;
    }
    EXPECT_FALSE(IsSpeciesOf(correct, TSide::Products, answer.Reactants[0]));
}

TEST(Searches, FormulaTextIsTheOneScoringCompares) {
    TEquation answer = AnswerOf("NO -> H2O");
    TFormula charge; // what a cut of NO3- after the O leaves as its second species
    charge.Symbols = {{'1', skSuperscript}, {'-', skSuperscript}};
    answer.Reactants.push_back(charge);
    EXPECT_EQ(ScoredFormulaText(charge), "1");
    EXPECT_EQ(FindByFormulaText(answer.Reactants, "1"), 1);
    EXPECT_EQ(FindByFormulaText(answer.Reactants, "NO"), 0);
    EXPECT_EQ(FindByFormulaText(answer.Reactants, "N"), -1);
}

} // namespace
