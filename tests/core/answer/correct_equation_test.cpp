#include "answer/correct_equation.h"
#include "chem/notation.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string Balanced(const TReaction& reaction) {
    const TCorrectEquation correct = CorrectEquation(reaction, TEquationMode::Balanced);
    EXPECT_NE(correct.Mode == TEquationMode::Balanced, correct.WithoutCoefficients) << reaction.Question;
    return correct.WithoutCoefficients ? "" : EquationNotation(correct.Text);
}

// The balanced equation of each question of the sample library; "" where it has no unique
// smallest balance and is asked without coefficients.
TEST(CorrectEquation, EveryReactionOfTheSampleLibraryIsBalancedOrAskedWithoutCoefficients) {
    const std::map<std::string, std::string> expected = {
        {"AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl"},
        {"Pb(NO3)2(aq) + KI(aq) ->", "Pb^2+ + 2 I- -> PbI2"},
        {"BaCl2(aq) + Na2SO4(aq) ->", "Ba^2+ + SO4^2- -> BaSO4"},
        {"CaCl2(aq) + Na2CO3(aq) ->", "Ca^2+ + CO3^2- -> CaCO3"},
        {"AgNO3(aq) + K2CrO4(aq) ->", "2 Ag+ + CrO4^2- -> Ag2CrO4"},
        {"FeCl3(aq) + NaOH(aq) ->", "Fe^3+ + 3 OH- -> Fe(OH)3"},
        {"CuSO4(aq) + Na2S(aq) ->", "Cu^2+ + S^2- -> CuS"},
        {"Ca(NO3)2(aq) + Na3PO4(aq) ->", "3 Ca^2+ + 2 PO4^3- -> Ca3(PO4)2"},
        {"Pb(NO3)2(aq) + Na2SO4(aq) ->", "Pb^2+ + SO4^2- -> PbSO4"},
        {"MgCl2(aq) + KOH(aq) ->", "Mg^2+ + 2 OH- -> Mg(OH)2"},
        {"NaBr(aq) + AgNO3(aq) ->", "Ag+ + Br- -> AgBr"},
        {"Hg2(NO3)2(aq) + NaCl(aq) ->", "Hg2^2+ + 2 Cl- -> Hg2Cl2"},
        {"Sr(NO3)2(aq) + K2CO3(aq) ->", "Sr^2+ + CO3^2- -> SrCO3"},
        // Two precipitates form side by side: any ratio of them balances.
        {"Ba(OH)2(aq) + CuSO4(aq) ->", ""},
        {"HCl(aq) + NaOH(aq) ->", "H+ + OH- -> H2O"},
        {"HClO4(aq) + Ba(OH)2(aq) ->", "H+ + OH- -> H2O"},
        {"HC2H3O2(aq) + NaOH(aq) ->", "HC2H3O2 + OH- -> C2H3O2- + H2O"},
        {"HF(aq) + KOH(aq) ->", "HF + OH- -> F- + H2O"},
        {"HCl(aq) + NH3(aq) ->", "H+ + NH3 -> NH4+"},
        {"HC2H3O2(aq) + NH3(aq) ->", "HC2H3O2 + NH3 -> C2H3O2- + NH4+"},
        {"Mg(OH)2(s) + HNO3(aq) ->", "Mg(OH)2 + 2 H+ -> Mg^2+ + 2 H2O"},
        {"H3PO4(aq) + excess KOH(aq) ->", "H3PO4 + 3 OH- -> PO4^3- + 3 H2O"},
        // Water and a precipitate form side by side.
        {"H2SO4(aq) + Ba(OH)2(aq) ->", ""},
        {"HBr(aq) + CH3NH2(aq) -> (CH3NH2 is methylamine)", "H+ + CH3NH2 -> CH3NH3+"},
        {"HCl(aq) + NaC2H3O2(aq) ->", "H+ + C2H3O2- -> HC2H3O2"},
        {"NaHCO3(aq) + NaOH(aq) ->", "HCO3- + OH- -> CO3^2- + H2O"},
        {"HNO2(aq) + NH3(aq) ->", "HNO2 + NH3 -> NO2- + NH4+"},
        {"HCHO2(aq) + LiOH(aq) -> (HCHO2 is formic acid)", "HCHO2 + OH- -> CHO2- + H2O"},
        {"Zinc metal is placed in copper(II) sulfate solution.", "Zn + Cu^2+ -> Zn^2+ + Cu"},
        {"Cu(s) + AgNO3(aq) ->", "Cu + 2 Ag+ -> Cu^2+ + 2 Ag"},
        {"Mg(s) + HCl(aq) ->", "Mg + 2 H+ -> Mg^2+ + H2"},
        {"Fe(s) + HCl(aq) ->", "Fe + 2 H+ -> Fe^2+ + H2"},
        {"Cl2(aq) + NaBr(aq) ->", "Cl2 + 2 Br- -> 2 Cl- + Br2"},
        {"Br2(aq) + KI(aq) ->", "Br2 + 2 I- -> 2 Br- + I2"},
        {"KMnO4(aq) + FeSO4(aq) + H2SO4(aq) ->", "MnO4- + 5 Fe^2+ + 8 H+ -> Mn^2+ + 5 Fe^3+ + 4 H2O"},
        {"K2Cr2O7(aq) + FeSO4(aq) + H2SO4(aq) ->", "Cr2O7^2- + 6 Fe^2+ + 14 H+ -> 2 Cr^3+ + 6 Fe^3+ + 7 H2O"},
        {"A small piece of sodium, Na(s), is dropped into water, H2O(l).",
         "2 Na + 2 H2O -> 2 Na+ + 2 OH- + H2"},
        {"Al(s) + CuCl2(aq) ->", "2 Al + 3 Cu^2+ -> 2 Al^3+ + 3 Cu"},
        {"Cu(s) + dilute HNO3(aq) -> (NO gas forms)", "3 Cu + 8 H+ + 2 NO3- -> 3 Cu^2+ + 2 NO + 4 H2O"},
        {"FeCl3(aq) + KI(aq) ->", "2 Fe^3+ + 2 I- -> 2 Fe^2+ + I2"},
        {"AgCl(s) dissolves when excess NH3(aq) is added.", "AgCl + 2 NH3 -> Ag(NH3)2+ + Cl-"},
        {"CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", "Cu^2+ + 4 NH3 -> Cu(NH3)4^2+"},
        {"Al(OH)3(s) + excess NaOH(aq) ->", "Al(OH)3 + OH- -> Al(OH)4-"},
        {"Fe(NO3)3(aq) + KSCN(aq) -> (blood-red color)", "Fe^3+ + SCN- -> FeSCN^2+"},
        {"Zn(OH)2(s) + excess KOH(aq) ->", "Zn(OH)2 + 2 OH- -> Zn(OH)4^2-"},
        {"AgNO3(aq) + excess KCN(aq) ->", "Ag+ + 2 CN- -> Ag(CN)2-"},
        {"CoCl2(aq) + concentrated HCl(aq) -> (pink turns blue)", "Co^2+ + 4 Cl- -> CoCl4^2-"},
        {"Ni(NO3)2(aq) + excess NH3(aq) ->", "Ni^2+ + 6 NH3 -> Ni(NH3)6^2+"},
        {"AgBr(s) dissolves in excess Na2S2O3(aq) (photographic fixer).",
         "AgBr + 2 S2O3^2- -> Ag(S2O3)2^3- + Br-"},
        {"Hg(NO3)2(aq) + excess KI(aq) ->", "Hg^2+ + 4 I- -> HgI4^2-"},
        {"Na2CO3(aq) + HCl(aq) ->", "CO3^2- + 2 H+ -> CO2 + H2O"},
        {"CaCO3(s) + HCl(aq) ->", "CaCO3 + 2 H+ -> Ca^2+ + CO2 + H2O"},
        {"Baking soda solution, NaHCO3(aq), is mixed with vinegar, HC2H3O2(aq).",
         "HCO3- + HC2H3O2 -> C2H3O2- + CO2 + H2O"},
        {"Na2S(aq) + HCl(aq) ->", "S^2- + 2 H+ -> H2S"},
        {"NH4Cl(aq) + NaOH(aq), warmed ->", "NH4+ + OH- -> NH3 + H2O"},
        {"Na2SO3(aq) + HCl(aq) ->", "SO3^2- + 2 H+ -> SO2 + H2O"},
        {"Na2O(s) + H2O(l) ->", "Na2O + H2O -> 2 Na+ + 2 OH-"},
        {"CuO(s) + HNO3(aq) ->", "CuO + 2 H+ -> Cu^2+ + H2O"},
        {"CO2(g) is bubbled into excess NaOH(aq).", "CO2 + 2 OH- -> CO3^2- + H2O"},
        {"KCN(s) is dissolved in water: write the hydrolysis of the cyanide ion.", "CN- + H2O -> HCN + OH-"},
    };
    std::ifstream file(KEM_DATA_DIR "/reactions.tsv");
    std::stringstream text;
    text << file.rdbuf();
    const TImportedLibrary library = ImportLibraryText(text.str(), "reactions.tsv");
    ASSERT_TRUE(library.Faults.empty());
    ASSERT_EQ(library.Reactions.size(), expected.size());
    for (const auto& reaction : library.Reactions) {
        const auto it = expected.find(reaction->Question);
        ASSERT_NE(it, expected.end()) << reaction->Question;
        EXPECT_EQ(Balanced(*reaction), it->second) << reaction->Question;
    }
}

TEST(CorrectEquation, OnlyOneSmallestBalanceWithinTwoDigitsIsAskedWithCoefficients) {
    const struct {
        const char* Equation;
        const char* Balanced; // "" when asked without coefficients
    } cases[] = {
        {"H2 + O2 -> H2O", "2 H2 + O2 -> 2 H2O"},
        {"Ag+ -> AgCl", ""},                        // no balance
        {"H+ + OH- + Ag+ + Cl- -> H2O + AgCl", ""}, // two reactions side by side
        {"C36H74 + O2 -> CO2 + H2O", ""},           // 2 + 109 -> 72 + 74
        {"C3H8 + O2 -> CO2 + H2O", "C3H8 + 5 O2 -> 3 CO2 + 4 H2O"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Balanced(ReactionOf(c.Equation)), c.Balanced) << c.Equation;
}

TEST(CorrectEquation, TheDefaultModeKeepsTheStoredEquation) {
    const TReaction reaction = ReactionOf("H2 + O2 -> H2O");
    const TCorrectEquation correct = CorrectEquation(reaction, TEquationMode::Plain);
    EXPECT_EQ(correct.Mode, TEquationMode::Plain);
    EXPECT_FALSE(correct.WithoutCoefficients);
    EXPECT_EQ(correct.Text, EquationText(reaction));
}

// A record may leave a slot empty before a used one; each coefficient still goes to its species.
TEST(CorrectEquation, CoefficientsGoToTheirSlotsPastAnEmptyOne) {
    TReaction reaction;
    std::strcpy(reaction.Reactants[1].Formula, "H2");
    std::strcpy(reaction.Reactants[3].Formula, "O2");
    std::strcpy(reaction.Products[2].Formula, "H2O");
    const TCorrectEquation correct = CorrectEquation(reaction, TEquationMode::Balanced);
    EXPECT_EQ(EquationNotation(correct.Text), "2 H2 + O2 -> 2 H2O");
    EXPECT_EQ(correct.Text.Coefficient(TSide::Reactants, 1), 2);
    EXPECT_EQ(correct.Text.Coefficient(TSide::Reactants, 3), 1);
    EXPECT_EQ(correct.Text.Coefficient(TSide::Products, 2), 2);
}

} // namespace
