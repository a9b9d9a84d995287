// The steps of the derivation one at a time: each declines what is beyond the tables on its own,
// whatever the steps after it would make of the question.

#include "assistant/derivation_steps.h"

#include <gtest/gtest.h>

namespace {

// A question's units, through the steps before them.
struct TSolution {
    std::vector<TUnit> Units;
    TDerivation Derivation; // with the reactants' treatments
    bool Heated = false;
};

TSolution Solution(std::string_view question) {
    TSolution solution;
    std::optional<TQuestion> parsed = ParseQuestion(question);
    std::optional<std::vector<TQuestionReactant>> reactants = parsed ? WithAmounts(*parsed) : std::nullopt;
    std::optional<std::vector<TUnit>> units =
        reactants ? AllUnits(*reactants, solution.Derivation) : std::nullopt;
    EXPECT_TRUE(units) << question;
    if (units)
        solution.Units = *units;
    solution.Heated = parsed && parsed->Heated;
    return solution;
}

TPairing Pairing(const TSolution& solution) {
    std::optional<TPairing> pairing = PairUnits(solution.Units, HasOxidizingAcid(solution.Units));
    EXPECT_TRUE(pairing);
    return pairing.value_or(TPairing{{}, std::vector<bool>(solution.Units.size())});
}

// "Ag+ + Cl- -> AgCl" for each step.
std::vector<std::string> Shown(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units) {
    std::vector<std::string> shown;
    for (const TReactionStep& step : steps)
        shown.push_back(Notation({{units[step.A].Species, units[step.B].Species}, step.Result.Products}));
    return shown;
}

TEST(DerivationStepsTest, ADropOrALittleOfOneReactantLeavesTheOtherInExcess) {
    using enum TAmount;
    struct {
        const char* Question;
        std::optional<std::vector<TAmount>> Amounts;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", std::vector{Unstated, Unstated}},
        {"HCl(aq) + Na2CO3(aq) -> (one drop of HCl)", std::vector{Unstated, Excess}},
        {"Na2CO3(aq) + HCl(aq) -> (HCl limiting)", std::vector{Excess, Unstated}},
        {"excess KOH(aq) + H3PO4(aq) ->", std::vector{Excess, Unstated}},
        // The other's amount is stated already, or both would be in excess.
        {"limiting HCl(aq) + excess Na2CO3(aq) ->", std::nullopt},
        {"limiting HCl(aq) + limiting NaOH(aq) ->", std::nullopt},
        {"excess HCl(aq) + excess NaOH(aq) ->", std::nullopt},
        // With other than two reactants, the order in which they meet matters.
        {"AgNO3(aq) + NaCl(aq) + KBr(aq) ->", std::nullopt},
        {"Zn(s) ->", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<std::vector<TQuestionReactant>> reactants = WithAmounts(*ParseQuestion(c.Question));
        ASSERT_EQ(reactants.has_value(), c.Amounts.has_value()) << c.Question;
        for (std::size_t i = 0; reactants && i < reactants->size(); ++i)
            EXPECT_EQ((*reactants)[i].Amount, (*c.Amounts)[i]) << c.Question << ", reactant " << i;
    }
}

TEST(DerivationStepsTest, EachReactantBringsWhatTheTablesKnowItAsInItsState) {
    constexpr std::string_view Ions = "a soluble ionic compound, a strong electrolyte: written as its ions";
    using enum TUnitKind;
    struct {
        TQuestionReactant Reactant;
        const char* Substance;
        std::vector<TSpecies> Written;
        TUnitKind Kind;
        std::string_view Reason;
    } known[] = {
        {{"Zn", "s"}, "Zn", {{"Zn", 0}}, Metal, "a metal: written as the element"},
        {{"Cl2", "g"}, "Cl2", {{"Cl2", 0}}, Molecule, "an element: written as its molecule"},
        {{"CH3COOH", "aq"},
         "HC2H3O2",
         {{"HC2H3O2", 0}},
         Molecule,
         "a weak acid, mostly not ionised in water: written as a molecule"},
        {{"NH3", "aq"},
         "NH3",
         {{"NH3", 0}},
         Molecule,
         "a weak base, mostly not ionised in water: written as a molecule"},
        {{"HCl", "aq"},
         "HCl",
         {{"H", 1}, {"Cl", -1}},
         Ion,
         "a strong acid, ionised completely in water: written as its ions"},
        {{"Pb(CH3COO)2", "aq"}, "Pb(C2H3O2)2", {{"Pb", 2}, {"C2H3O2", -1}}, Ion, Ions},
        {{"AgCl", "s"}, "AgCl", {{"AgCl", 0}}, Solid, "insoluble in water: written as the solid"},
    };
    for (const auto& c : known) {
        std::optional<TReactantUnits> units = UnitsOf(c.Reactant, 0);
        ASSERT_TRUE(units) << c.Substance;
        EXPECT_EQ(units->Treatment.Substance, c.Substance);
        EXPECT_EQ(units->Treatment.Written, c.Written) << c.Substance;
        EXPECT_EQ(units->Treatment.Reason, c.Reason) << c.Substance;
        for (const TUnit& unit : units->Units)
            EXPECT_EQ(unit.Kind, c.Kind) << c.Substance;
    }
    for (const TQuestionReactant& reactant :
         std::vector<TQuestionReactant>{{"Zn", "aq"},     // a metal only as the solid
                                        {"Cl2", "s"},     // a halogen in any state but that
                                        {"HC2H3O2", "s"}, // acids and bases dissolved
                                        {"HCl", "g"},     //
                                        {"NaCl", "s"},    // a salt that dissolves is no solid
                                        {"AgCl", "aq"},   // and one that does not, no ions
                                        {"CaSO4", "aq"},  // slightly soluble
                                        {"KMnO4", "aq"},  // not in the tables
                                        {"HCl", "aq", TAmount::Unstated, true}}) { // concentrated
        EXPECT_FALSE(UnitsOf(reactant, 0)) << reactant.Formula << "(" << reactant.State << ")";
    }
    // A solid keeps its ions for the rules; every unit its reactant's place and amount.
    std::optional<TReactantUnits> solid = UnitsOf({"AgCl", "s", TAmount::Excess}, 1);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->Units[0].Cation, (TIon{"Ag", 1}));
    EXPECT_EQ(solid->Units[0].Anion, (TIon{"Cl", -1}));
    for (const TUnit& unit : Solution("AgNO3(aq) + excess NaCl(aq) ->").Units)
        EXPECT_EQ(unit.Excess, unit.Reactant == 1) << unit.Species.Formula;
}

TEST(DerivationStepsTest, ANameGivenMustBeTheTablesNameForThatFormula) {
    EXPECT_TRUE(NamesAgree({}));
    EXPECT_TRUE(NamesAgree({{"HCHO2", "formic acid"}, {"CH3COOH", "acetic acid"}}));
    EXPECT_FALSE(NamesAgree({{"HCHO2", "formic acid"}, {"HC2H3O2", "formic acid"}}));
    EXPECT_FALSE(NamesAgree({{"NaCl", "salt"}}));
}

TEST(DerivationStepsTest, UnitsOfDifferentReactantsPairOnceEachAndThoseOfOneReactantNever) {
    struct {
        const char* Question;
        std::optional<std::vector<std::string>> Steps;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", std::vector<std::string>{"Ag+ + Cl- -> AgCl"}},
        {"NaNO3(aq) + KCl(aq) ->", std::vector<std::string>{}},
        {"Ba(OH)2(aq) + MgSO4(aq) ->",
         std::vector<std::string>{"Ba^2+ + SO4^2- -> BaSO4", "OH- + Mg^2+ -> Mg(OH)2"}},
        {"Zn(s) + CuSO4(aq) ->", std::vector<std::string>{"Zn + Cu^2+ -> Zn^2+ + Cu"}},
        // Ammonium carbonate is written as its ions, as general chemistry writes it; ammonium
        // and cyanide react within the salt.
        {"(NH4)2CO3(aq) + CaCl2(aq) ->", std::vector<std::string>{"CO3^2- + Ca^2+ -> CaCO3"}},
        {"NH4CN(aq) + AgNO3(aq) ->", std::nullopt},
        // What copper(II) and ammonia make is not in the tables.
        {"CuSO4(aq) + NH3(aq) ->", std::nullopt},
    };
    for (const auto& c : cases) {
        TSolution solution = Solution(c.Question);
        std::optional<TPairing> pairing = PairUnits(solution.Units, HasOxidizingAcid(solution.Units));
        ASSERT_EQ(pairing.has_value(), c.Steps.has_value()) << c.Question;
        if (!pairing)
            continue;
        EXPECT_EQ(Shown(pairing->Steps, solution.Units), *c.Steps) << c.Question;
        for (std::size_t i = 0; i < solution.Units.size(); ++i) {
            bool used = std::any_of(pairing->Steps.begin(), pairing->Steps.end(),
                                    [i](const TReactionStep& s) { return s.A == i || s.B == i; });
            EXPECT_EQ(pairing->Used[i], used) << c.Question << ", unit " << i;
        }
    }
    // Silver ions in a solution of chloride and bromide: which precipitates is a matter of amounts.
    std::vector<TUnit> units{{{"Ag", 1}, TUnitKind::Ion, 0, false, {}, {}},
                             {{"Cl", -1}, TUnitKind::Ion, 1, false, {}, {}},
                             {{"Br", -1}, TUnitKind::Ion, 1, false, {}, {}}};
    EXPECT_FALSE(PairUnits(units, false));
}

TEST(DerivationStepsTest, CoefficientsOrEqualAmountsStateTheMolesOfEverySpecies) {
    struct {
        const char* Question;
        std::vector<long long> Moles;
    } cases[] = {
        {"H3PO4(aq) + 2 NaOH(aq) ->", {1, 2, 2}},
        {"3Ba(NO3)2(aq) + 2Na3PO4(aq) ->", {3, 6, 6, 2}},
        {"Na2CO3(aq) + HCl(aq) -> (equal moles)", {2, 1, 1, 1}},
        {"H2SO4(aq) + 2 KOH(aq) ->", {2, 1, 2, 2}},
        {"CO2(g) + Ba(OH)2(aq) -> (equal moles)", {1, 1, 2}},
        // None stated: the answer may not depend on them.
        {"H2SO4(aq) + Ba(OH)2(aq) ->", {0, 0, 0, 0}},
        {"Na2CO3(aq) + HCl(aq) -> (one drop of HCl)", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<long long> moles;
        for (const TUnit& unit : Solution(c.Question).Units)
            moles.push_back(unit.Moles);
        EXPECT_EQ(moles, c.Moles) << c.Question;
    }
}

TEST(DerivationStepsTest, NoReactionAndHeatOnlyWhereNothingElseHappens) {
    struct {
        const char* Question;
        bool Unchanged;
    } unreacting[] = {
        {"NaNO3(aq) + KCl(aq) ->", true},
        {"Cu(s) + HCl(aq) ->", true},
        {"NaCl(aq) + KNO3(aq), heated ->", false}, // heat may drive something off
        {"Mg(s) + NaCl(aq) ->", true},             // its slow corrosion not counted, as in textbooks
    };
    for (const auto& c : unreacting) {
        TSolution solution = Solution(c.Question);
        EXPECT_EQ(StandsUnchanged(solution.Units, solution.Heated), c.Unchanged) << c.Question;
    }
    struct {
        const char* Question;
        bool Allowed;
    } heated[] = {
        {"NH4Cl(aq) + NaOH(aq), heated ->", true},     // a proton's transfer, hastened
        {"AgNO3(aq) + NaCl(aq), heated ->", true},     // silver chloride is as insoluble hot
        {"Pb(NO3)2(aq) + KI(aq), heated ->", false},   // lead(II) iodide dissolves in hot water
        {"Ba(OH)2(aq) + MgSO4(aq), heated ->", false}, // one precipitate of two heat leaves alone
        {"Zn(s) + CuSO4(aq), heated ->", false},       {"AgNO3(aq) + NaCl(aq) ->", true},
    };
    for (const auto& c : heated) {
        TSolution solution = Solution(c.Question);
        EXPECT_EQ(HeatLeavesAlone(Pairing(solution).Steps, solution.Units, solution.Heated), c.Allowed)
            << c.Question;
    }
}

TEST(DerivationStepsTest, ASpeciesLeftAloneIsNeitherConsumedNorFormed) {
    TSolution solution = Solution("AgNO3(aq) + NaCl(aq) ->");
    std::optional<TLeftAndFormed> species = LeftAndFormed(solution.Units, Pairing(solution));
    ASSERT_TRUE(species);
    EXPECT_EQ(species->Left, (std::vector<TSpecies>{{"NO3", -1}, {"Na", 1}}));
    EXPECT_EQ(species->Formed, (std::vector<TSpecies>{{"AgCl", 0}}));

    // Chlorine in a solution of bromide and chloride: the chloride left is also formed.
    std::vector<TUnit> units{{{"Cl2", 0}, TUnitKind::Molecule, 0, false, {}, {}},
                             {{"Br", -1}, TUnitKind::Ion, 1, false, {}, {}},
                             {{"Cl", -1}, TUnitKind::Ion, 1, false, {}, {}}};
    TPairing pairing{{{0, 1, Pair(units[0], units[1], false)}}, {true, true, false}};
    ASSERT_EQ(pairing.Steps[0].Result.Outcome, TOutcome::Reaction);
    EXPECT_FALSE(LeftAndFormed(units, pairing));
    // Silver ions of both reactants, one of them taken up.
    units = {{{"Ag", 1}, TUnitKind::Ion, 0, false, {}, {}},
             {{"Cl", -1}, TUnitKind::Ion, 1, false, {}, {}},
             {{"Ag", 1}, TUnitKind::Ion, 1, false, {}, {}}};
    pairing = {{{0, 1, Pair(units[0], units[1], false)}}, {true, true, false}};
    EXPECT_FALSE(LeftAndFormed(units, pairing));
}

TEST(DerivationStepsTest, WhatFormsMustNotReactWithWhatIsLeftOrWithEachOther) {
    struct {
        const char* Question;
        bool Further;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", false},
        {"K2CO3(aq) + HNO3(aq) ->", false},
        {"Pb(s) + HCl(aq) ->", true},     // lead(II) chloride is only slightly soluble
        {"HF(aq) + Mg(OH)2(s) ->", true}, // the fluoride set free meets the magnesium
    };
    for (const auto& c : cases) {
        TSolution solution = Solution(c.Question);
        TPairing pairing = Pairing(solution);
        std::optional<TLeftAndFormed> species = LeftAndFormed(solution.Units, pairing);
        ASSERT_TRUE(species) << c.Question;
        EXPECT_EQ(ReactsFurther(solution.Units, pairing, species->Formed, HasOxidizingAcid(solution.Units),
                                solution.Heated),
                  c.Further)
            << c.Question;
    }
}

TEST(DerivationStepsTest, TheEquationsWrittenFromTheSteps) {
    struct {
        const char* Question;
        const char* Complete;
        std::vector<TSpecies> Spectators;
        const char* Net;
        const char* Molecular;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->",
         "Ag+ + NO3- + Na+ + Cl- -> AgCl + NO3- + Na+",
         {{"NO3", -1}, {"Na", 1}},
         "Ag+ + Cl- -> AgCl",
         "AgNO3 + NaCl -> AgCl + NaNO3"},
        {"Zn(s) + HCl(aq) ->",
         "Zn + H+ + Cl- -> Zn^2+ + H2 + Cl-",
         {{"Cl", -1}},
         "Zn + H+ -> Zn^2+ + H2",
         "Zn + HCl -> H2 + ZnCl2"},
        // Two cations left pair into no single salt: no molecular products.
        {"NaOH(aq) + KHCO3(aq) ->",
         "Na+ + OH- + K+ + HCO3- -> CO3^2- + H2O + Na+ + K+",
         {{"Na", 1}, {"K", 1}},
         "OH- + HCO3- -> CO3^2- + H2O",
         "NaOH + KHCO3 -> "},
    };
    for (const auto& c : cases) {
        TSolution solution = Solution(c.Question);
        TPairing pairing = Pairing(solution);
        std::optional<TLeftAndFormed> species = LeftAndFormed(solution.Units, pairing);
        ASSERT_TRUE(species) << c.Question;
        TDerivation& derivation = solution.Derivation;
        WriteIonic(solution.Units, *species, derivation);
        EXPECT_EQ(Notation(derivation.Complete), c.Complete);
        EXPECT_EQ(derivation.Spectators, c.Spectators) << c.Question;
        EXPECT_EQ(Notation(derivation.Net), c.Net);
        WriteMolecular(pairing.Steps, derivation);
        EXPECT_EQ(Notation(derivation.Molecular), c.Molecular);
        // The reactants' treatments, then one for each molecular product.
        EXPECT_EQ(derivation.Treatments.size(), 2 + derivation.Molecular.Products.size()) << c.Question;
    }
}

TEST(DerivationStepsTest, TheNetEquationMustBeHeldAndBalanced) {
    EXPECT_TRUE(Holdable({{{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}}));
    // No coefficients balance the charge.
    EXPECT_FALSE(Holdable({{{"Ag", 1}, {"Cl", -1}}, {{"AgCl2", 0}}}));
    // Balanced, but the formula is longer than a held equation's field.
    EXPECT_FALSE(Holdable({{{"Ca", 2}, {"C2H3O2", -1}}, {{"Ca(C2H3O2)2", 0}}}));
}

} // namespace
