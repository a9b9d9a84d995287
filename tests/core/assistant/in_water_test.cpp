// What a substance is in water, on a table of general-chemistry cases: what the tables say for
// certain, and Unknown for everything they leave open.

#include "assistant/in_water.h"
#include "parsed.h"

#include <gtest/gtest.h>

namespace {

using enum TWaterKind;

struct TCase {
    const char* Formula;
    TWaterKind Kind;
    const char* Ions; // in the library notation, as reactants of an equation
};

TEST(InWaterTest, KindsAndIons) {
    const TCase cases[] = {
        {"NaCl", SolubleIonic, "Na+ + Cl- ->"},
        {"(NH4)2SO4", SolubleIonic, "NH4+ + SO4^2- ->"},
        {"NaHCO3", SolubleIonic, "Na+ + HCO3- ->"},
        {"Ba(OH)2", SolubleIonic, "Ba^2+ + OH- ->"},
        {"AgF", SolubleIonic, "Ag+ + F- ->"},
        {"HCl", StrongAcid, "H+ + Cl- ->"},
        {"H2SO4", StrongAcid, "H+ + SO4^2- ->"},
        {"HClO4", StrongAcid, "H+ + ClO4- ->"},
        {"AgCl", Insoluble, "Ag+ + Cl- ->"},
        {"Hg2Cl2", Insoluble, "Hg2^2+ + Cl- ->"},
        {"Ca3(PO4)2", Insoluble, "Ca^2+ + PO4^3- ->"},
        {"MgF2", Insoluble, "Mg^2+ + F- ->"},
        {"CuO", Insoluble, "Cu^2+ + O^2- ->"},
        {"HF", WeakAcid, "H+ + F- ->"},
        {"HC2H3O2", WeakAcid, "H+ + C2H3O2- ->"},
        {"H3PO4", WeakAcid, "H+ + PO4^3- ->"},
        {"NH3", WeakBase, "NH4+ + OH- ->"},
        {"CH3NH2", WeakBase, "CH3NH3+ + OH- ->"},
        {"CO2", Gas, "CO3^2- + HCO3- ->"},
        {"SO2", Gas, "SO3^2- ->"},
        {"H2S", Gas, "S^2- ->"},
        // Left open: slightly soluble, not the plain salt in water, outside the tables, or no
        // compound a student writes as ions.
        {"CaSO4", Unknown, "->"},
        {"Ca(OH)2", Unknown, "->"},
        {"Ag2SO4", Unknown, "->"},
        {"Na2O", Unknown, "->"},
        {"KMnO4", Unknown, "->"},
        {"HClO3", Unknown, "->"},
        {"C6H12O6", Unknown, "->"},
        {"O2", Unknown, "->"},
        {"NO", Unknown, "->"},
        {"Hg", Unknown, "->"},
        {"H2", Unknown, "->"},
        {"H2O", Unknown, "->"},
        {"Zn", Unknown, "->"},
        {"Cl2", Unknown, "->"},
    };
    for (const TCase& c : cases) {
        const TInWater water = InWater(c.Formula);
        EXPECT_EQ(water.Kind, c.Kind) << c.Formula;
        EXPECT_EQ(water.Ions, Parsed(c.Ions).Reactants) << c.Formula;
        EXPECT_EQ(IsSplit(water.Kind), c.Kind == SolubleIonic || c.Kind == StrongAcid) << c.Formula;
    }
}

TEST(InWaterTest, SaltFormulasAndTheirIons) {
    EXPECT_EQ(SaltFormula({"Ca", 2}, {"PO4", -3}), "Ca3(PO4)2");
    EXPECT_EQ(SaltFormula({"Hg2", 2}, {"Cl", -1}), "Hg2Cl2");
    EXPECT_EQ(SaltFormula({"NH4", 1}, {"SO4", -2}), "(NH4)2SO4");
    EXPECT_EQ(SaltFormula({"Cu", 2}, {"O", -2}), "CuO");
    const auto ions = SaltIons("Fe2(SO4)3");
    ASSERT_TRUE(ions);
    EXPECT_EQ(ions->first, (TIon{"Fe", 3}));
    EXPECT_EQ(ions->second, (TIon{"SO4", -2}));
    EXPECT_FALSE(SaltIons("NaCl2"));
    EXPECT_FALSE(SaltIons("HCl")); // an acid, not a salt of the tables
}

} // namespace
