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

// The correct equation of most cuts below: its O2^2- keeps the count of a lone O2.
const TReaction Peroxide = ReactionOf("O2^2- + H2O -> OH- + H2O2");

struct TCut {
    TEquation Answer;
    TDissociation Split;
    explicit TCut(std::string_view answer, const TReaction& reaction = Peroxide)
        : TCut(AnswerOf(answer), reaction) {}
    explicit TCut(const TEquation& answer, const TReaction& reaction = Peroxide)
        : Answer(Copy(answer)), Split(reaction, Answer, TSide::Reactants, 0) {}
    static TEquation Copy(const TEquation& answer) {
        TEquation copy;
        answer.CopyTo(copy);
        return copy;
    }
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
        {"NaCl", 0, "refused"}, // inside Na
        {"NaCl", 1, "Na | Cl"},
        {"NaCl", 3, "refused"},    // after the last symbol
        {"Ca(OH)2", 2, "refused"}, // after "(": inside the group
        {"Ca(OH)2", 1, "Ca | OH"},
        {"Ca(OH)2", 5, "refused"}, // between ")" and 2: a bare count
        {"Na2SO4", 1, "Na | SO4"},
        {"Na2SO4", 2, "Na2 | SO4"},
        {"(NH4)2SO4", 4, "NH4 | SO4"},
        {"(NH4)2SO4", 5, "NH4 | SO4"},
        {"HSO4-", 0, "H | SO4-"},
        {"SO4^2-", 2, "refused"}, // the second species would be only a charge
        // A group that is not the whole species is part of an ion.
        {"NaAl(OH)4", 1, "Na | Al(OH)4"},
        {"K3Fe(CN)6", 1, "K3 | Fe(CN)6"},
        {"K3Fe(CN)6", 0, "K | Fe(CN)6"},
        {"Al2(SO4)3", 2, "Al2 | SO4"},
        {"Al2(SO4)3", 1, "Al | SO4"},
        // The count after a lone element belongs to the formula unit.
        {"AlCl3", 1, "Al | Cl"},
        {"Na2S2O3", 2, "Na2 | S2O3"},
        {"Na2S2O3", 1, "Na | S2O3"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCut(c.Compound).At(c.K), c.Species) << c.Compound << " after " << c.K;
    // Longer than the keyboard lets a student write, but a compound of library questions.
    TEquation complex;
    complex.Reactants.emplace_back();
    for (char c : std::string_view("Cu(NH3)4SO4"))
        complex.Reactants.front().Symbols.emplace_back(c, c >= '2' && c <= '9' ? skSubscript : skNormal);
    EXPECT_EQ(TCut(complex).At(7), "Cu(NH3)4 | SO4");
    EXPECT_EQ(TCut(complex).At(1), "Cu | (NH3)4SO4");
}

// A lone element keeps its count only where the correct equation holds that formula as an ion; an
// element's molecule in it (Br2, Cl2, H2, O2) is never made of an ion of the compound.
TEST(Dissociation, ALoneElementKeepsItsCountOnlyAsAnIonOfTheCorrectEquation) {
    struct TCase {
        const char* Correct;
        const char* Compound;
        int K;
        const char* Species;
    } cases[] = {
        {"Cl2 + Br- -> Br2 + Cl-", "CaBr2", 1, "Ca | Br"},
        {"Cl2 + Br- -> Br2 + Cl-", "CaCl2", 1, "Ca | Cl"},
        {"CaH2 + H2O -> Ca^2+ + OH- + H2", "CaH2", 1, "Ca | H"},
        {"O2^2- + H2O -> OH- + H2O2", "Na2O2", 2, "Na2 | O2"},
        {"O2^2- + H2O -> OH- + H2O2", "Na2O2", 1, "Na | O2"},
        {"Na+ + O2 -> Na2O2", "Na2O2", 2, "Na2 | O"},
        {"Ba^2+ + OH- -> Ba(OH)2", "BaO2", 1, "Ba | O"},
        {"Hg2^2+ + Cl- -> Hg2Cl2", "Hg2Cl2", 2, "Hg2 | Cl"},
        {"Hg2^2+ + Cl- -> Hg2Cl2", "Hg2Cl2", 1, "Hg | Cl"},
        {"Hg2^2+ + Cl- -> Hg2Cl2", "ClHg2", 1, "Cl | Hg2"},
        {"Fe^2+ + Cl2 -> Fe^3+ + Cl-", "FeCl3", 1, "Fe | Cl"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TCut(c.Compound, ReactionOf(c.Correct)).At(c.K), c.Species)
            << c.Correct << ": " << c.Compound;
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
    TDissociation split(Peroxide, answer, TSide::Reactants, 1);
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
    TDissociation split(Peroxide, answer, TSide::Reactants, 0);
    split.ChooseCharge(1, "1+");
    EXPECT_EQ(EquationNotation(split.Work()), "NaCl -> AgCl");
}

TEST(Dissociation, AFullSideUsesAnEmptySubstanceOrHasNoRoom) {
    TEquation answer = AnswerOf("NaCl + H + O + N -> AgCl");
    answer.Reactants.insert(answer.Reactants.begin() + 1, TFormula{});
    TDissociation roomy(Peroxide, answer, TSide::Reactants, 0);
    EXPECT_EQ(CutAfter(roomy, 1), TCutResult::Done);
    EXPECT_EQ(roomy.Work().Reactants.size(), 5u);
    EXPECT_EQ(EquationNotation(roomy.Work()), "Na + Cl + H + O + N -> AgCl");

    answer.Reactants[1] = FormulaOf("K");
    TDissociation full(Peroxide, answer, TSide::Reactants, 0);
    EXPECT_EQ(CutAfter(full, 1), TCutResult::NoRoom);
    EXPECT_EQ(EquationNotation(full.Work()), "NaCl + K + H + O + N -> AgCl");
}

} // namespace
