/*
 * Checks the points an answer earns against the equation of a reaction, and what scoring leaves
 * behind in the texts it compares. Both equations start as notation: ReactionOf reads the correct
 * one, while Entered types the answer on a real keyboard. BuildTexts turns the pair into two
 * texts, and ScoreAnswer compares them. ScoreAnswer also changes both texts, so every scoring
 * needs a pair freshly built.
 */
#include "answer/scoring.h"
#include "keys.h"

#include <gtest/gtest.h>

namespace {

// The answer entered on the answer keyboard from its notation, charges with the charge keys.
TEquation Entered(std::string_view notation) {
    // The answer is returned after the keyboard has filled it; an empty notation presses nothing
    // and gives an empty answer.
    TEquation answer;
    TEquationKeyboard keyboard(answer);
    EXPECT_EQ(Type(keyboard, TKeyboardDialog::Answer, NotationKeys(notation)), "") << notation;
    return answer;
}

int Score(const TReaction& reaction, std::string_view answerNotation) {
    TEquationText correctText;
    TEquationText answerText;
    BuildTexts(reaction, Entered(answerNotation), correctText, answerText);
    return ScoreAnswer(correctText, answerText);
}

struct TScoreCase {
    const char* Correct;
    const char* Answer;
    int Points;
};

TEST(Scoring, PointsForSidesAndProducts) {
    // The rows fit one point for exactly the right reactants, one for at least one right product,
    // and one for products with none missing or extra. BaSO4 without Cu(OH)2 thus earns 1 + 1 + 0
    // = 2. Order does not count, but a repeated substance counts as extra.
    const TScoreCase cases[] = {
        {"Ag+ + Cl- -> AgCl", "Cl- + Ag+ -> AgCl", 3},
        // No charge matches a neutral substance; "2+" and "2-" match 2 and -2.
        {"Zn + Cu^2+ -> Zn^2+ + Cu", "Cu^2+ + Zn -> Cu + Zn^2+", 3},
        {"Ba^2+ + SO4^2- -> BaSO4", "Ba^2+ + SO4^2- -> BaSO4", 3},
        {"Ag+ + Cl- -> AgCl", "Ag^2+ + Cl- -> AgCl", 2},
        {"Ag+ + Cl- -> AgCl", "Ag + Cl- -> AgCl", 2},
        {"Ag+ + Cl- -> AgCl", "Ag+ + Ag+ + Cl- -> AgCl", 2},
        {"Ag+ + Cl- -> AgCl", "Ag+ + Cl- -> AgCl + AgCl", 2},
        {"Ag+ + Cl- -> AgCl", "Ag+ + Cl- ->", 1},
        {"Ag+ + Cl- -> AgCl", "Ag+ + Cl-", 1},
        {"Ba^2+ + OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2", "Ba^2+ + OH- + Cu^2+ + SO4^2- -> BaSO4", 2},
        {"Ag+ + Cl- -> AgCl", "Ag+ + NO3- + Cl- -> AgCl", 2},
        {"Ag+ + Cl- -> AgCl", "AgNO3 + NaCl -> AgCl + NaNO3", 1},
        {"H+ + OH- -> H2O", "HCl + NaOH -> NaCl + H2O", 1},
        {"Ag+ + Cl- -> AgCl", "Ag+ + Cl- -> AgCl2", 1},
        {"Ag+ + Cl- -> AgCl", "AgCl -> Ag+ + Cl-", 0},
        {"Ag+ + Cl- -> AgCl", "", 0},
    };
    for (const TScoreCase& c : cases)
        EXPECT_EQ(Score(ReactionOf(c.Correct), c.Answer), c.Points) << c.Correct << " answered " << c.Answer;
}

TEST(Scoring, AReactionWithoutProductsEarnsAtMostTwo) {
    TReaction reaction = ReactionOf("Ag+ + Cl- -> AgCl");
    // AgCl is the sole product, so clearing slot 0 leaves none. The point for a right product is
    // then out of reach, and naming AgCl also loses the one for exact products.
    reaction.Products[0] = TSubstance{};
    EXPECT_EQ(Score(reaction, "Ag+ + Cl-"), 2);
    EXPECT_EQ(Score(reaction, "Ag+ + Cl- ->"), 2);
    EXPECT_EQ(Score(reaction, "Ag+ + Cl- -> AgCl"), 1);
    EXPECT_EQ(Score(reaction, "Ag+"), 1);
}

TEST(Scoring, LeavesWhatTheTutoringWorksOn) {
    TEquationText correctText;
    TEquationText answerText;
    BuildTexts(ReactionOf("Ag+ + Cl- -> AgCl"), Entered("Ag + Cl- -> AgCl + Na+"), correctText, answerText);
    // Before scoring the two texts write charges differently: the correct one as a signed decimal,
    // with "0" for an empty slot, the answer as its key writes it, with "" for none.
    EXPECT_STREQ(correctText.Charge(TSide::Reactants, 0), "1");
    EXPECT_STREQ(answerText.Charge(TSide::Reactants, 1), "1-");
    EXPECT_STREQ(correctText.Charge(TSide::Reactants, 2), "0");
    EXPECT_STREQ(answerText.Charge(TSide::Reactants, 2), "");

    // The point is for AgCl; "Ag" lacks its charge and Na+ is extra.
    EXPECT_EQ(ScoreAnswer(correctText, answerText), 1);
    // The unmatched substances keep their formulas; every charge is now a signed decimal.
    const char* expected[][4] = {
        {"Ag", "1", "Ag", "0"}, {"", "-1", "", "-1"}, {"", "0", "", "0"}, // reactants
        {"", "0", "", "0"},     {"", "0", "Na", "1"}, {"", "0", "", "0"}, // products
    };
    // Rows 0 to 2 are the reactant slots and 3 to 5 the product slots, so k = 4 is product slot 1,
    // where Na+ is left over. Matched pairs such as Cl- have lost their formulas on both sides but
    // keep their charges.
    for (int k = 0; k < 6; ++k) {
        const TSide side = k < 3 ? TSide::Reactants : TSide::Products;
        const int i = k % 3;
        EXPECT_STREQ(correctText.Formula(side, i), expected[k][0]) << k;
        EXPECT_STREQ(correctText.Charge(side, i), expected[k][1]) << k;
        EXPECT_STREQ(answerText.Formula(side, i), expected[k][2]) << k;
        EXPECT_STREQ(answerText.Charge(side, i), expected[k][3]) << k;
    }
}

} // namespace
