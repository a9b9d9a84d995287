#include "tutor_fixture.h"
#include "tutoring/dissociation.h"

#include <gtest/gtest.h>

namespace {

// Every symbol 10 pixels wide: the place after symbol i is at 12 + 10 i.
std::vector<int> Widths(const TFormula& formula) { return std::vector<int>(formula.Symbols.size(), 10); }

// Clicks on the place after symbol k and presses "&Dissociate".
TCutResult CutAfter(TDissociation& split, int k) {
    split.PlaceLine(Widths(split.Compound()), TDissociation::TextX + 10 * (k + 1));
    EXPECT_EQ(split.SplitIndex(), k);
    return split.Dissociate();
}

struct TCut {
    TEquation Answer;
    TDissociation Split;
    explicit TCut(std::string_view answer) : Answer(AnswerOf(answer)), Split(Answer, TSide::Reactants, 0) {}
    // Cuts after symbol k, clicking on its place; the species, or "refused".
    std::string At(int k) {
        if (CutAfter(Split, k) != TCutResult::Done)
            return "refused";
        return Notation(Split.Species(1)) + " | " + Notation(Split.Species(2));
    }
};

TEST(Dissociation, AllowedCutsAndTidiedSpecies) {
    struct TCase {
        const char* Compound;
        int K;
        const char* Species;
    } cases[] = {
        {"NaCl", 0, "refused"},                               // inside Na
        {"NaCl", 1, "Na | Cl"},    {"NaCl", 3, "refused"},    // after the last symbol
        {"Ca(OH)2", 2, "refused"},                            // after "(": inside the group
        {"Ca(OH)2", 1, "Ca | OH"}, {"Ca(OH)2", 5, "CaOH | "}, // between ")" and 2
        {"Na2SO4", 1, "Na | SO4"}, {"Na2SO4", 2, "Na2 | SO4"}, {"(NH4)2SO4", 4, "NH4 | SO4"},
        {"HSO4-", 0, "H | SO4-"},  {"SO4^2-", 2, "SO4 | 2-"}, // the second species is only a charge
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCut(c.Compound).At(c.K), c.Species) << c.Compound << " after " << c.K;
}

TEST(Dissociation, NothingIsCutBeforeAPlaceIsChosen) {
    TCut cut("NaCl");
    EXPECT_EQ(cut.Split.SplitIndex(), -1);
    EXPECT_EQ(cut.Split.LineX(), TDissociation::FirstLineX);
    EXPECT_EQ(cut.Split.Dissociate(), TCutResult::Refused);
    EXPECT_EQ(EquationNotation(cut.Split.Work()), "NaCl");
}

// The line and the cut always agree: a click goes to the nearest place, however far it is.
TEST(Dissociation, AClickChoosesTheNearestPlace) {
    TCut cut("NaCl"); // places at 12, 22, 32, 42
    const std::vector<int> widths = Widths(cut.Split.Compound());
    const std::pair<int, int> clicks[] = {{0, 0}, {16, 0}, {17, 0}, {18, 1}, {41, 3}, {500, 3}, {-300, 0}};
    for (auto [x, k] : clicks) {
        cut.Split.PlaceLine(widths, x);
        EXPECT_EQ(cut.Split.SplitIndex(), k) << x;
        EXPECT_EQ(cut.Split.LineX(), TDissociation::TextX + 10 * (k + 1)) << x;
    }
}

TEST(Dissociation, TheArrowKeysMoveTheLineOnePlace) {
    TCut cut("NaCl");
    const std::vector<int> widths = Widths(cut.Split.Compound());
    const std::pair<int, int> steps[] = {{-1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 3}, {-1, 2}};
    for (auto [step, k] : steps) {
        cut.Split.StepLine(widths, step);
        EXPECT_EQ(cut.Split.SplitIndex(), k);
        EXPECT_EQ(cut.Split.LineX(), TDissociation::TextX + 10 * (k + 1));
    }
}

TEST(Dissociation, TheWorkCopyHoldsBothSpeciesInPlaceAndOkWritesIt) {
    TEquation answer = AnswerOf("NaCl + AgNO3 -> AgCl");
    TDissociation split(answer, TSide::Reactants, 1);
    ASSERT_EQ(CutAfter(split, 1), TCutResult::Done);
    split.ChooseCharge(1, "2+");
    split.ChooseCharge(1, "1+");
    split.ChooseCharge(1, "0"); // keeps 1+
    split.ChooseCharge(2, "1-");
    EXPECT_EQ(Notation(split.Species(1)), "Ag+");
    EXPECT_EQ(EquationNotation(split.Work()), "NaCl + Ag+ + NO3- -> AgCl");
    EXPECT_EQ(EquationNotation(answer), "NaCl + AgNO3 -> AgCl");
    split.CmOk(answer);
    EXPECT_EQ(EquationNotation(answer), "NaCl + Ag+ + NO3- -> AgCl");
}

TEST(Dissociation, ChargesChosenBeforeTheCutChangeNothing) {
    TEquation answer = AnswerOf("NaCl -> AgCl");
    TDissociation split(answer, TSide::Reactants, 0);
    split.ChooseCharge(1, "1+");
    EXPECT_EQ(EquationNotation(split.Work()), "NaCl -> AgCl");
}

TEST(Dissociation, AChargeOnlySpeciesTakesTheNewCharge) {
    TEquation answer = AnswerOf("SO4^2- -> BaSO4");
    TDissociation split(answer, TSide::Reactants, 0);
    ASSERT_EQ(CutAfter(split, 2), TCutResult::Done);
    split.ChooseCharge(2, "1-");
    EXPECT_EQ(split.Species(2).Text(), "1-");
    EXPECT_EQ(EquationNotation(split.Work()), "SO4 + 1- -> BaSO4");
}

TEST(Dissociation, AFullSideUsesAnEmptySubstanceOrHasNoRoom) {
    TEquation answer = AnswerOf("NaCl + H + O + N -> AgCl");
    answer.Reactants.insert(answer.Reactants.begin() + 1, TFormula{});
    TDissociation roomy(answer, TSide::Reactants, 0);
    EXPECT_EQ(CutAfter(roomy, 1), TCutResult::Done);
    EXPECT_EQ(roomy.Work().Reactants.size(), 5u);
    EXPECT_EQ(EquationNotation(roomy.Work()), "Na + Cl + H + O + N -> AgCl");

    answer.Reactants[1] = FormulaOf("K");
    TDissociation full(answer, TSide::Reactants, 0);
    EXPECT_EQ(CutAfter(full, 1), TCutResult::NoRoom);
    EXPECT_EQ(EquationNotation(full.Work()), "NaCl + K + H + O + N -> AgCl");
}

} // namespace
