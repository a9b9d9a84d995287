// The derivation of a question's net ionic equation: the answer, the verdict that nothing reacts,
// or a decline where the tables do not cover the question.

#include "assistant/suggest.h"
#include "library/reaction.h"
#include "parsed.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
    const char* Question;
    const char* Answer;
};

void ExpectSuggestions(const std::vector<TCase>& cases) {
    for (const TCase& c : cases) {
        TDerivation derivation = Derive(c.Question);
        ASSERT_EQ(derivation.Verdict, TVerdict::Reaction) << c.Question;
        EXPECT_TRUE(SameSpecies(derivation.Net, Parsed(c.Answer)))
            << c.Question << ": " << Notation(derivation.Net) << ", expected " << c.Answer;
    }
}

TEST(SuggestTest, Precipitation) {
    ExpectSuggestions({
        {"Pb(NO3)2(aq) + KI(aq) ->", "Pb^2+ + I- -> PbI2"},
        {"Na3PO4(aq) + AgNO3(aq) ->", "PO4^3- + Ag+ -> Ag3PO4"},
        {"K2S(aq) + Zn(NO3)2(aq) ->", "S^2- + Zn^2+ -> ZnS"},
        {"NH4Cl(aq) + AgNO3(aq) ->", "Cl- + Ag+ -> AgCl"},
        {"Al2(SO4)3(aq) + KOH(aq) ->", "Al^3+ + OH- -> Al(OH)3"},
        {"BaCl2(aq) + K2CrO4(aq) ->", "Ba^2+ + CrO4^2- -> BaCrO4"},
        {"dilute AgNO3(aq) + dilute HCl(aq) ->", "Ag+ + Cl- -> AgCl"},
        {"Ba(OH)2(aq) + MgSO4(aq) ->", "Ba^2+ + OH- + Mg^2+ + SO4^2- -> BaSO4 + Mg(OH)2"},
    });
}

TEST(SuggestTest, AcidBase) {
    ExpectSuggestions({
        {"H2SO4(aq) + KOH(aq) ->", "H+ + OH- -> H2O"},
        {"HCN(aq) + NaOH(aq) ->", "HCN + OH- -> CN- + H2O"},
        {"HNO3(aq) + (CH3)3N(aq) ->", "H+ + (CH3)3N -> (CH3)3NH+"},
        {"HF(aq) + NH3(aq) ->", "HF + NH3 -> F- + NH4+"},
        {"H3PO4(aq) + excess NaOH(aq) ->", "H3PO4 + OH- -> PO4^3- + H2O"},
        {"Al(OH)3(s) + HCl(aq) ->", "Al(OH)3 + H+ -> Al^3+ + H2O"},
        {"Mg(OH)2(s) + HC2H3O2(aq) ->", "Mg(OH)2 + HC2H3O2 -> C2H3O2- + Mg^2+ + H2O"},
        {"HC2H3O2(aq) + NaCN(aq) ->", "HC2H3O2 + CN- -> C2H3O2- + HCN"},
        {"Fe2O3(s) + HCl(aq) ->", "Fe2O3 + H+ -> Fe^3+ + H2O"},
        // The other formulas teachers write.
        {"CH3COOH(aq) + NH4OH(aq) ->", "HC2H3O2 + NH3 -> C2H3O2- + NH4+"},
        {"HCl(aq) + CH3COOK(aq) ->", "H+ + C2H3O2- -> HC2H3O2"},
        {"HNO3(aq) + Ca(CH3COO)2(aq) ->", "H+ + C2H3O2- -> HC2H3O2"},
        {"H2SO4(aq) + Ba(OH)2(aq) ->", "H+ + SO4^2- + Ba^2+ + OH- -> BaSO4 + H2O"},
    });
}

TEST(SuggestTest, GasForming) {
    ExpectSuggestions({
        {"K2CO3(aq) + HNO3(aq) ->", "CO3^2- + H+ -> CO2 + H2O"},
        {"NaHCO3(aq) + HCl(aq) ->", "HCO3- + H+ -> CO2 + H2O"},
        {"MgCO3(s) + excess HCl(aq) ->", "MgCO3 + H+ -> Mg^2+ + CO2 + H2O"},
        {"NaHCO3(aq) + HC2H3O2(aq) ->", "HCO3- + HC2H3O2 -> C2H3O2- + CO2 + H2O"},
        {"K2SO3(aq) + HBr(aq) ->", "SO3^2- + H+ -> SO2 + H2O"},
        {"Na2S(aq) + excess HCl(aq) ->", "S^2- + H+ -> H2S"},
        {"FeS(s) + HCl(aq) ->", "FeS + H+ -> Fe^2+ + H2S"},
        {"(NH4)2SO4(aq) + KOH(aq), warmed ->", "NH4+ + OH- -> NH3 + H2O"},
        {"Ba(OH)2(aq) + NH4NO3(aq), heated ->", "OH- + NH4+ -> NH3 + H2O"},
    });
}

TEST(SuggestTest, SingleDisplacement) {
    ExpectSuggestions({
        {"Zn(s) + CuSO4(aq) ->", "Zn + Cu^2+ -> Zn^2+ + Cu"},
        {"Fe(s) + CuCl2(aq) ->", "Fe + Cu^2+ -> Fe^2+ + Cu"},
        {"Zn(s) + dilute H2SO4(aq) ->", "Zn + H+ -> Zn^2+ + H2"},
        {"Ni(s) + AgNO3(aq) ->", "Ni + Ag+ -> Ni^2+ + Ag"},
        {"Mg(s) + Zn(NO3)2(aq) ->", "Mg + Zn^2+ -> Mg^2+ + Zn"},
        {"Cl2(g) + KI(aq) ->", "Cl2 + I- -> Cl- + I2"},
        {"CaBr2(aq) + Cl2(aq) ->", "Br- + Cl2 -> Br2 + Cl-"},
        {"Cl2(aq) + HBr(aq) ->", "Cl2 + Br- -> Cl- + Br2"},
        {"Zn(s) + CdSO4(aq) ->", "Zn + Cd^2+ -> Zn^2+ + Cd"},
        {"Zn(s) + HI(aq) ->", "Zn + H+ -> Zn^2+ + H2"},
        // The tin left over takes back any tin(IV) that copper(II) or silver ions make.
        {"Sn(s) + CuSO4(aq) ->", "Sn + Cu^2+ -> Sn^2+ + Cu"},
        {"Sn(s) + AgNO3(aq) ->", "Sn + Ag+ -> Sn^2+ + Ag"},
    });
}

TEST(SuggestTest, TheDerivationGivesEachEquationAndEachSubstancesTreatment) {
    TDerivation derivation = Derive("AgNO3(aq) + NaCl(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::Reaction);
    EXPECT_EQ(derivation.Type, rtPrecipitation);
    EXPECT_EQ(Notation(derivation.Molecular), "AgNO3 + NaCl -> AgCl + NaNO3");
    EXPECT_EQ(Notation(derivation.Complete), "Ag+ + NO3- + Na+ + Cl- -> AgCl + NO3- + Na+");
    EXPECT_EQ(derivation.Spectators, (std::vector<TSpecies>{{"NO3", -1}, {"Na", 1}}));
    EXPECT_EQ(Notation(derivation.Net), "Ag+ + Cl- -> AgCl");
    ASSERT_EQ(derivation.Treatments.size(), 4u);
    EXPECT_EQ(derivation.Treatments[0].Substance, "AgNO3");
    EXPECT_EQ(derivation.Treatments[0].Written, (std::vector<TSpecies>{{"Ag", 1}, {"NO3", -1}}));
    EXPECT_EQ(derivation.Treatments[0].Reason,
              "a soluble ionic compound, a strong electrolyte: written as its ions");
    EXPECT_EQ(derivation.Treatments[2].Substance, "AgCl");
    EXPECT_TRUE(derivation.Treatments[2].Product);
    EXPECT_EQ(derivation.Treatments[2].Reason, "insoluble in water, it precipitates: written as the solid");
    EXPECT_EQ(derivation.Treatments[3].Substance, "NaNO3");

    derivation = Derive("CH3COOH(aq) + NaOH(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::Reaction);
    EXPECT_EQ(derivation.Type, rtAcidBase);
    EXPECT_EQ(Notation(derivation.Molecular), "HC2H3O2 + NaOH -> H2O + NaC2H3O2");
    EXPECT_EQ(derivation.Treatments[0].Reason,
              "a weak acid, mostly not ionised in water: written as a molecule");
    EXPECT_EQ(derivation.Treatments[0].Written, (std::vector<TSpecies>{{"HC2H3O2", 0}}));

    derivation = Derive("H3PO4(aq) + excess KOH(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::Reaction);
    EXPECT_EQ(Notation(derivation.Complete), "H3PO4 + K+ + OH- -> PO4^3- + H2O + K+");
    EXPECT_EQ(Notation(derivation.Molecular), "H3PO4 + KOH -> H2O + K3PO4");

    derivation = Derive("Ba(OH)2(aq) + NH4NO3(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::Reaction);
    EXPECT_EQ(Notation(derivation.Molecular), "Ba(OH)2 + NH4NO3 -> NH3 + H2O + Ba(NO3)2");

    // Slightly soluble, but dissolved as the question has them: not called soluble.
    derivation = Derive("Ca(OH)2(aq) + HCl(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::Reaction);
    EXPECT_EQ(derivation.Treatments[0].Written, (std::vector<TSpecies>{{"Ca", 2}, {"OH", -1}}));
    EXPECT_EQ(derivation.Treatments[0].Reason,
              "a strong base, ionised completely in water: written as its ions");
    derivation = Derive("AgC2H3O2(aq) + NaCl(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::Reaction);
    EXPECT_EQ(derivation.Treatments[0].Reason,
              "a moderately soluble salt, a strong electrolyte in solution: written as its ions");
}

TEST(SuggestTest, NoReactionGivesTheReactantsAndWhyEachIsWrittenSo) {
    TDerivation derivation = Derive("HC2H3O2(aq) + NaCl(aq) ->");
    ASSERT_EQ(derivation.Verdict, TVerdict::NoReaction);
    EXPECT_EQ(derivation.Molecular.Reactants, (std::vector<TSpecies>{{"HC2H3O2", 0}, {"NaCl", 0}}));
    EXPECT_TRUE(derivation.Molecular.Products.empty());
    ASSERT_EQ(derivation.Treatments.size(), 2u);
    EXPECT_EQ(derivation.Treatments[0].Reason,
              "a weak acid, mostly not ionised in water: written as a molecule");
    EXPECT_EQ(derivation.Treatments[1].Written, (std::vector<TSpecies>{{"Na", 1}, {"Cl", -1}}));
    EXPECT_TRUE(derivation.Complete.Reactants.empty());
    EXPECT_TRUE(derivation.Net.Reactants.empty());
}

TEST(SuggestTest, TheTypeIsTheSampleLibrarys) {
    struct {
        const char* Question;
        std::int32_t Type;
    } cases[] = {
        {"Ba(OH)2(aq) + MgSO4(aq) ->", rtPrecipitation},
        {"H2SO4(aq) + Ba(OH)2(aq) ->", rtAcidBase},
        {"Mg(OH)2(s) + HCl(aq) ->", rtAcidBase},
        {"CuO(s) + HCl(aq) ->", rtMiscellaneous},
        {"Na2S(aq) + HCl(aq) ->", rtMiscellaneous},
        {"NH4Cl(aq) + NaOH(aq) ->", rtMiscellaneous},
        {"Zn(s) + HCl(aq) ->", rtRedox},
        {"Cl2(aq) + KI(aq) ->", rtRedox},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Derive(c.Question).Type, c.Type) << c.Question;
}

TEST(SuggestTest, NoReactionOnlyWhereTheTablesAreCertain) {
    for (const char* question :
         {"NaNO3(aq) + KCl(aq) ->", "Cu(s) + HCl(aq) ->", "Ag(s) + Cu(NO3)2(aq) ->", "Br2(aq) + NaCl(aq) ->",
          "NH4Cl(aq) + NaC2H3O2(aq) ->", "CaCO3(s) + NaCl(aq) ->", "HF(aq) + KCl(aq) ->",
          "Zn(s) + AlCl3(aq) ->", "Cl2(aq) + NaF(aq) ->", "Au(s) + HCl(aq) ->", "Br2(aq) + HCl(aq) ->",
          "Mg(s) + NaCl(aq) ->", "Mn(s) + CaCl2(aq) ->"})
        EXPECT_EQ(Derive(question).Verdict, TVerdict::NoReaction) << question;
    // Each pair is known to leave the other alone, yet something happens.
    for (const char* question : {
             "HF(aq) + CaCl2(aq) ->",    // CaF2 precipitates from the weak acid
             "I2(aq) + KI(aq) ->",       // the triiodide ion
             "FeCl3(aq) + SnCl2(aq) ->", // two cations, one oxidising the other
             "Ag(s) + HI(aq) ->",        // silver iodide draws silver into solution
             "Al(s) + Na2CO3(aq) ->",    // aluminium dissolves in a basic solution
             "NaCl(aq) + KNO3(aq), heated ->",
             "Cu(s) + CuCl2(aq) ->", // CuCl forms from the metal and its ion
         })
        EXPECT_EQ(Derive(question).Verdict, TVerdict::Declined) << question;
}

TEST(SuggestTest, QuestionsOutsideTheTablesAreDeclined) {
    for (const char* question : {
             // Not reactants with states.
             "Zinc metal is placed in copper(II) sulfate solution.",
             "AgNO3 + NaCl ->",
             "AgNO3(aq) + NaCl(aq)",
             "AgNO3(aq) + NaCl(aq) -> AgCl(s) + NaNO3(aq)",
             "Pb(NO3)2(aq) + hot KI(aq) ->",
             "AgNO3(aq) + NaCl(aq) + KBr(aq) ->",
             "",
             // Species the tables do not hold, or not in that state.
             "KMnO4(aq) + FeSO4(aq) ->",
             "K2Cr2O7(aq) + NaOH(aq) ->",
             "Fe(NO3)3(aq) + KSCN(aq) ->",
             "CaCO3(aq) + HCl(aq) ->",
             "NaCl(s) + AgNO3(aq) ->",
             "CaO(s) + H2O(l) ->",
             // A salt whose ions react with each other.
             "NH4CN(aq) + AgNO3(aq) ->",
             // Complex ions, amphoteric hydroxides, oxides and hydrolysis instead of the salt.
             "CuSO4(aq) + excess NH3(aq) ->",
             "CuSO4(aq) + NH3(aq) ->",
             "AgNO3(aq) + excess KCN(aq) ->",
             "Al(NO3)3(aq) + excess NaOH(aq) ->",
             "Zn(OH)2(s) + NaOH(aq) ->",
             "Hg(NO3)2(aq) + KI(aq) ->",
             "AgNO3(aq) + NaOH(aq) ->",
             "AlCl3(aq) + Na2CO3(aq) ->",
             "AgCl(s) + excess NaBr(aq) ->",
             "CuS(s) + HCl(aq) ->",
             "ZnS(s) + HC2H3O2(aq) ->",
             "Cr2O3(s) + HCl(aq) ->",
             "CaCl2(aq) + Na2SO4(aq) ->",
             // Redox beyond a displacement.
             "FeCl3(aq) + Na2S(aq) ->",
             "CuSO4(aq) + KI(aq) ->",
             "Cu(s) + HNO3(aq) ->",
             "Na(s) + CuSO4(aq) ->",
             "Zn(s) + FeCl3(aq) ->",
             "Cl2(aq) + NaOH(aq) ->",
             "Cl2(aq) + FeBr2(aq) ->",
             "excess Cl2(aq) + KI(aq) ->",
             "concentrated H2SO4(aq) + Zn(s) ->",
             "Na2S(aq) + HNO3(aq) ->",
             "FeCO3(s) + HNO3(aq) ->",
             "Fe(s) + AgNO3(aq) ->",
             "Sn(s) + excess CuSO4(aq) ->", // copper(II) in excess takes tin on to tin(IV)
             "Sn(s) + Pb(NO3)2(aq) ->",
             // Where the amounts decide the product.
             "H3PO4(aq) + NaOH(aq) ->",
             "H3PO4(aq) + excess NH3(aq) ->",
             "2 Na2CO3(aq) + 3 HCl(aq) ->",
             "CO2(g) + NaOH(aq) ->",
             "HC2H3O2(aq) + NaF(aq) ->",
             "HCN(aq) + NH3(aq) ->",
             "Na2SO3(aq) + HC2H3O2(aq) ->",
             // What forms goes on to react with what is left.
             "BaCO3(s) + H2SO4(aq) ->",
             "Pb(s) + HCl(aq) ->",
             "HF(aq) + Ca(OH)2(aq) ->",
         })
        EXPECT_EQ(Derive(question).Verdict, TVerdict::Declined)
            << question << ": " << Notation(Derive(question).Net);
}

} // namespace
