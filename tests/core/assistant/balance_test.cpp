// The balance check: exact, over elements and charge, with the reason when there is none.

#include "assistant/balance.h"
#include "assistant/formula_atoms.h"
#include "parsed.h"

#include <gtest/gtest.h>

namespace {

// Checks the two stages that turn written chemistry into coefficients: FormulaAtoms counts the
// atoms of one formula, and Balance solves a whole equation over those elements and the charge.
// Both report failure as text, so an empty Fault or Reason stands for success, and a filled one
// comes with empty results. CannotBalanceReason is the same check starting from the text fields of
// the editor, and it passes on the messages of either stage. The tables are compared word for
// word, so a reworded message has to change here too.
TEST(FormulaAtomsTest, GroupsAndNestedCountsMultiply) {
    using TCounts = std::vector<std::pair<std::string, long long>>;
    struct TCase {
        const char* Formula;
        // A vector of pairs makes the order part of the result: elements stand in the order they
        // first appear, with later counts added in place. HC2H3O2 gives H first with 1 + 3 = 4,
        // then C and O. In Fe4(Fe(CN)6)3 the outer 3 multiplies the inner group, so Fe is 4 + 1 *
        // 3 = 7 and C is 1 * 6 * 3 = 18.
        TCounts Counts;
    } cases[] = {
        {"Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
        {"Ag(NH3)2", {{"Ag", 1}, {"N", 2}, {"H", 6}}},
        {"Hg2", {{"Hg", 2}}},
        {"(CH3)2NH2", {{"C", 2}, {"H", 8}, {"N", 1}}},
        {"HC2H3O2", {{"H", 4}, {"C", 2}, {"O", 2}}},
        {"Fe4(Fe(CN)6)3", {{"Fe", 7}, {"C", 18}, {"N", 18}}},
        {"C12H22O11", {{"C", 12}, {"H", 22}, {"O", 11}}},
    };
    for (const TCase& c : cases) {
        TAtoms atoms = FormulaAtoms(c.Formula);
        EXPECT_EQ(atoms.Fault, "") << c.Formula;
        EXPECT_EQ(atoms.Counts, c.Counts) << c.Formula;
    }
}

TEST(FormulaAtomsTest, BadFormulasAreNamed) {
    struct TCase {
        const char* Formula;
        const char* Fault;
    } cases[] = {
        {"Qq", "formula \"Qq\": \"Qq\" is not an element of the keyboard"},
        {"Ca(OH", "formula \"Ca(OH\": \"(\" is not closed"},
        {"CaOH)2", "formula \"CaOH)2\": \")\" without \"(\""},
        {"2H", "formula \"2H\": a count must follow an element or \")\""},
        {"H1", "formula \"H1\": a count must be 2 or more"},
        {"H02", "formula \"H02\": a count cannot start with 0"},
        {"()2", "formula \"()2\": \"()\" holds nothing"},
        {"", "formula \"\": it is empty"},
        {"Na+", "formula \"Na+\": \"+\" is not allowed"},
        {"H9999999", "formula \"H9999999\": a count is larger than 1000000"},
        {"((((((((((H))))))))))", "formula \"((((((((((H))))))))))\": groups are nested more than 8 deep"},
    };
    for (const TCase& c : cases) {
        TAtoms atoms = FormulaAtoms(c.Formula);
        EXPECT_EQ(atoms.Fault, c.Fault) << c.Formula;
        // Atoms read before the fault must not leak out: CaOH)2 goes wrong only after Ca, O and H,
        // yet its counts are empty.
        EXPECT_TRUE(atoms.Counts.empty()) << c.Formula;
    }
}

TEST(BalanceTest, SoundEquationsGetTheirSmallestCoefficients) {
    struct TCase {
        const char* Equation;
        // One coefficient for each species, reactants first and then products, as written. For
        // MnO4- the list 1, 5, 8, 1, 5, 4 gives a charge of -1 + 10 + 8 = 17 on the left and 2 +
        // 15 = 17 on the right.
        std::vector<long long> Coefficients;
        // With 1 the ratio of the coefficients is fixed. With 2 it is not: for H+, SO4^2-, Ba^2+
        // and OH- both 1, 1, 1, 1, 1, 1 and 2, 1, 1, 2, 1, 2 balance, and the table pins the one
        // that Balance picks.
        int Reactions;
    } cases[] = {
        {"Ag+ + Cl- -> AgCl", {1, 1, 1}, 1},
        {"CO3^2- + H+ -> CO2 + H2O", {1, 2, 1, 1}, 1},
        {"Ca^2+ + PO4^3- -> Ca3(PO4)2", {3, 2, 1}, 1},
        {"Hg2^2+ + Cl- -> Hg2Cl2", {1, 2, 1}, 1},
        {"AgCl + NH3 -> Ag(NH3)2+ + Cl-", {1, 2, 1, 1}, 1},
        {"Al + Cu^2+ -> Al^3+ + Cu", {2, 3, 2, 3}, 1},
        {"Fe^3+ + Cu -> Fe^2+ + Cu^2+", {2, 1, 2, 1}, 1},
        {"MnO4- + Fe^2+ + H+ -> Mn^2+ + Fe^3+ + H2O", {1, 5, 8, 1, 5, 4}, 1},
        {"Cr2O7^2- + Fe^2+ + H+ -> Cr^3+ + Fe^3+ + H2O", {1, 6, 14, 2, 6, 7}, 1},
        {"H3PO4 + OH- -> PO4^3- + H2O", {1, 3, 1, 3}, 1},
        // Two reactions joined: each balances alone, so any positive mix of them does.
        {"Ba^2+ + OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2", {1, 2, 1, 1, 1, 1}, 2},
        {"H+ + SO4^2- + Ba^2+ + OH- -> BaSO4 + H2O", {1, 1, 1, 1, 1, 1}, 2},
        // Nitric acid oxidising copper: to NO2 and to NO at once, a positive mix of two.
        {"Cu + H+ + NO3- -> Cu^2+ + NO + NO2 + H2O", {2, 6, 2, 2, 1, 1, 3}, 2},
    };
    for (const TCase& c : cases) {
        TBalance balance = Balance(Parsed(c.Equation));
        EXPECT_EQ(balance.Reason, "") << c.Equation;
        EXPECT_EQ(balance.Coefficients, c.Coefficients) << c.Equation;
        EXPECT_EQ(balance.Reactions, c.Reactions) << c.Equation;
    }
}

TEST(BalanceTest, UnsoundEquationsSayWhatDoesNotBalance) {
    struct TCase {
        const char* Equation;
        // The cause named depends on what is tried first. In the case with O3, OH- is the lone
        // charged species and could only be left out, yet the charge is named rather than OH-.
        // With Cl2 and Ag as extras, charge and atoms together need Ag = -2 Cl2, so neither can be
        // positive and both are named.
        const char* Reason;
    } cases[] = {
        // The elements balance only as 2 Ag+ + Cl-, which leaves a charge.
        {"Ag+ + Cl- -> Ag2Cl", "the charge does not balance"},
        {"Ag+ + Cl -> AgCl", "the charge does not balance"},
        {"Zn -> Zn^2+", "the charge does not balance"},
        {"Zn + Cu^2+ -> Zn^2+ + Ag", "Cu is only on the reactant side"},
        {"Zn + H+ -> Zn^2+ + H2 + Cu", "Cu is only on the product side"},
        {"H2 + O2 -> H2O + O3 + OH-", "the charge does not balance"},
        // Named is the first element, in the order they appear, that no balance of those
        // before it can take.
        {"H2O -> H2O2", "O does not balance"},
        // Where the others balance, the species that can only be left out.
        {"Ca(OH)2 -> Ca^2+ + OH- + H2O", "H2O can only have a coefficient of 0"},
        {"Ag+ + Cl- + Cl2 -> AgCl", "Cl2 can only have a coefficient of 0"},
        {"Ag+ + Cl- + Cl2 -> AgCl + Ag", "Cl2 and Ag can only have a coefficient of 0"},
        // A species written twice is no equation to balance.
        {"Ba^2+ + SO4^2- + BaSO4 -> BaSO4", "BaSO4 is written on both sides"},
        {"Ag+ + Ag+ + Cl- -> AgCl", "Ag+ is written twice on the reactant side"},
        {"Ag+ + Cl- -> AgCl + AgCl", "AgCl is written twice on the product side"},
    };
    for (const TCase& c : cases) {
        TBalance balance = Balance(Parsed(c.Equation));
        EXPECT_EQ(balance.Reason, c.Reason) << c.Equation;
        EXPECT_TRUE(balance.Coefficients.empty()) << c.Equation;
    }
}

TEST(BalanceTest, TheEditorsEquationTextGivesTheReasonOrNothing) {
    // A new text has blank fields, and a charge left blank, as for AgCl, counts as neutral. The
    // later checks reuse this text and overwrite just the product.
    TEquationText text;
    std::snprintf(text.Formula(TSide::Reactants, 0), FieldSize, "Ag");
    std::snprintf(text.Charge(TSide::Reactants, 0), FieldSize, "1+");
    std::snprintf(text.Formula(TSide::Reactants, 1), FieldSize, "Cl");
    std::snprintf(text.Charge(TSide::Reactants, 1), FieldSize, "1-");
    std::snprintf(text.Formula(TSide::Products, 0), FieldSize, "AgCl");
    EXPECT_EQ(CannotBalanceReason(text), std::nullopt);

    std::snprintf(text.Formula(TSide::Products, 0), FieldSize, "Ag2Cl");
    EXPECT_EQ(CannotBalanceReason(text), "the charge does not balance");
    std::snprintf(text.Formula(TSide::Products, 0), FieldSize, "AgQ");
    EXPECT_EQ(CannotBalanceReason(text), "formula \"AgQ\": \"Q\" is not an element of the keyboard");
    EXPECT_EQ(CannotBalanceReason(TEquationText{}), "the equation has no reactants");
}

TEST(BalanceTest, HugeCountsAreRefusedWithAReason) {
    // These counts lie below the limit of 1000000, so the formulas themselves are accepted and the
    // refusal has to come from balancing. A product of three such counts is already near 10^18,
    // while long long ends near 9.2 * 10^18.
    TSpeciesEquation equation{{{"H999999", 0}, {"O999983", 0}, {"C999979", 0}},
                              {{"H999983O999979", 0}, {"C999983H999979", 0}, {"O999999C999983", 0}}};
    TBalance balance = Balance(equation);
    EXPECT_FALSE(balance.Sound());
}

} // namespace
