#include "assistant/chemistry_tables.h"

#include <algorithm>
#include <utility>
#include <vector>

// Sources:
// - Solubility rules and the activity series of metals in aqueous solution: the solubility
//   guidelines for common ionic compounds in water and the activity series in Brown, LeMay,
//   Bursten, Murphy, Woodward, "Chemistry: The Central Science", chapter 4 (aqueous reactions).
//   Where a compound is only slightly soluble or on the border (CaSO4, Ag2SO4, Hg2SO4, SnI2,
//   PbCl2, PbBr2, BaF2, Ca(OH)2, Sr(OH)2, and among the salts of the "always soluble" ions Li2CO3,
//   Li3PO4, LiF and the perchlorates of K, Rb and Cs), or where what forms is not the plain salt
//   (Ag2O and HgO for the hydroxides, hydroxide and gas for the carbonates and sulfides of Al,
//   Cr and Fe(III), CuI and I2 for CuI2, FeI2 and I2 for FeI3, basic salts for HgSO4, complex
//   ions, redox), the table says Uncovered: such a compound is not written as a solid or as ions,
//   but for the strong bases Ca(OH)2 and Sr(OH)2 (that text's strong bases are the group 1
//   hydroxides and Ca(OH)2, Sr(OH)2 and Ba(OH)2) and silver acetate where a question has them
//   dissolved.
//   Solubilities checked against the CRC Handbook of Chemistry and Physics, "Aqueous Solubility
//   of Inorganic Compounds at Various Temperatures"; the formates of Mg, Ca, Sr, Ba, Mn, Cu and
//   Zn (5 g or more in 100 g of water) from its "Physical Constants of Inorganic Compounds".
// - Oxalates, which the rules of that text leave out: insoluble but for those of the alkali
//   cations and ammonium, by the same handbook's "Solubility Product Constants" (CaC2O4 2.3e-9,
//   Ag2C2O4 5.4e-12, CuC2O4 4.4e-10, ZnC2O4 1.4e-9, FeC2O4 3.2e-7, MnC2O4 1.7e-7, Hg2C2O4
//   1.8e-13; those of Sr, Ba, Pb, Cd, Co and Ni likewise below 1e-6).
// - Gallium(III) and scandium(III), which those rules leave out, as aluminium in them: soluble
//   nitrates, halides and sulfates; Ga(OH)3, Sc(OH)3, GaPO4 and ScPO4 insoluble (the handbook's
//   "Physical Constants of Inorganic Compounds"); their carbonates and sulfides hydrolyse, and
//   the acetates, fluorides and oxalates are not covered.
// - Oxidising and reducing species: the standard potentials of the same handbook's
//   "Electrochemical Series"; which hydroxides dissolve in acetic acid, from their solubility
//   products ("Solubility Product Constants") with the acid's pKa: see WeakAcidDissolvesTable.
//   Which sulfides dilute acid dissolves: the qualitative
//   analysis of the metal ions in the same text, chapter 17 (MnS, FeS, ZnS in the acid-insoluble
//   sulfide group's filtrate).
// - pKa values at 25 degrees C: CRC Handbook of Chemistry and Physics, "Dissociation Constants
//   of Inorganic Acids and Bases" and "Dissociation Constants of Organic Acids and Bases".
// - Which weak bases are gases (boiling points below 10 degrees C): the same handbook, "Physical
//   Constants of Organic Compounds". Which precipitates heat leaves alone: the gravimetric
//   determinations of chloride, bromide, iodide and sulfate, which precipitate them from hot
//   solutions (Skoog, West, Holler, Crouch, "Fundamentals of Analytical Chemistry", chapter 12).
//   The colours of precipitates: the handbook's "Physical Constants of Inorganic Compounds".
// - Standard reduction potentials of the metals, and the halogen order F2 > Cl2 > Br2 > I2: the
//   same handbook, "Electrochemical Series". F2 is left out, as it oxidises water itself.

namespace {

using enum TSolubility;

// Cations.
constexpr TIon Li{"Li", 1}, Na{"Na", 1}, K{"K", 1}, Rb{"Rb", 1}, Cs{"Cs", 1}, NH4{"NH4", 1};
constexpr TIon Mg{"Mg", 2}, Ca{"Ca", 2}, Sr{"Sr", 2}, Ba{"Ba", 2};
constexpr TIon Al{"Al", 3}, Cr{"Cr", 3}, Mn{"Mn", 2}, Fe2{"Fe", 2}, Fe3{"Fe", 3}, Co{"Co", 2}, Ni{"Ni", 2};
constexpr TIon Cu{"Cu", 2}, Zn{"Zn", 2}, Cd{"Cd", 2}, Ag{"Ag", 1}, Hg{"Hg", 2}, Hg2{"Hg2", 2};
constexpr TIon Sn{"Sn", 2}, Pb{"Pb", 2}, Ga{"Ga", 3}, Sc{"Sc", 3}, H{"H", 1};
// The ions of the noble metals, in the activity series only: no salt of the tables holds them.
constexpr TIon Pt{"Pt", 2}, Au{"Au", 3};
// Anions.
constexpr TIon F{"F", -1}, Cl{"Cl", -1}, Br{"Br", -1}, I{"I", -1}, OH{"OH", -1}, O{"O", -2};
constexpr TIon NO3{"NO3", -1}, NO2{"NO2", -1}, ClO4{"ClO4", -1}, ClO3{"ClO3", -1}, ClO{"ClO", -1};
constexpr TIon CN{"CN", -1}, C2H3O2{"C2H3O2", -1}, CHO2{"CHO2", -1}, C7H5O2{"C7H5O2", -1};
constexpr TIon HCO3{"HCO3", -1}, CO3{"CO3", -2}, SO4{"SO4", -2}, SO3{"SO3", -2}, S{"S", -2};
constexpr TIon CrO4{"CrO4", -2}, C2O4{"C2O4", -2}, PO4{"PO4", -3};
// The middle forms of the acids of ProtonLadderTable: no salt of the tables holds them.
constexpr TIon H2PO4{"H2PO4", -1}, HPO4{"HPO4", -2}, HSO3{"HSO3", -1}, HC2O4{"HC2O4", -1};
// Molecules of the tables that oxidise or reduce.
constexpr TIon HClO{"HClO", 0}, HNO2{"HNO2", 0}, HCHO2{"HCHO2", 0}, H2S{"H2S", 0}, NH3{"NH3", 0};
constexpr TIon H2C2O4{"H2C2O4", 0};
// The amines and their ions.
constexpr TIon MeNH3{"CH3NH3", 1}, MeNH2{"CH3NH2", 0}, EtNH3{"C2H5NH3", 1}, EtNH2{"C2H5NH2", 0};
constexpr TIon Me2NH2{"(CH3)2NH2", 1}, Me2NH{"(CH3)2NH", 0}, Me3NH{"(CH3)3NH", 1}, Me3N{"(CH3)3N", 0};
constexpr TIon PyH{"C5H5NH", 1}, Py{"C5H5N", 0}, PhNH3{"C6H5NH3", 1}, PhNH2{"C6H5NH2", 0};

constexpr TIon CationTable[] = {Li, Na,  K,   Rb, Cs, NH4, Mg, Ca, Sr, Ba, Al,  Ga, Sc, Cr,
                                Mn, Fe2, Fe3, Co, Ni, Cu,  Zn, Cd, Ag, Hg, Hg2, Sn, Pb};
constexpr TIon AnionTable[] = {F,      Cl,   Br,     I,    OH,  O,   NO3, NO2, ClO4, ClO3, ClO, CN,
                               C2H3O2, CHO2, C7H5O2, HCO3, CO3, SO4, SO3, S,   CrO4, C2O4, PO4};

constexpr TIon AlkaliMetalCations[] = {Li, Na, K, Rb, Cs};
// Ammonium is not among them: halogens take it to chloramines and nitrogen.
constexpr TIon RedoxInertCations[] = {H, Li, Na, K, Rb, Cs, Mg, Ca, Sr, Ba};

// The oxide ion is not there in water: the oxides of the alkali cations and of these take water
// up at once, to the hydroxide.
constexpr TIon SlakingOxideCations[] = {Ca, Sr, Ba};

// The salts of the alkali cations that are not soluble, or only slightly.
constexpr std::pair<TIon, TIon> AlkaliExceptions[] = {{Li, CO3}, {Li, PO4},  {Li, F},   {Li, HPO4},
                                                      {K, ClO4}, {Rb, ClO4}, {Cs, ClO4}};

// Calcium and strontium hydroxide are strong bases though only slightly soluble (Ca(OH)2 Ksp
// 5.0e-6); silver acetate dissolves to about 1 g in 100 g of water (Ksp 1.9e-3).
constexpr std::pair<TIon, TIon> DissolvedAsWritten[] = {{Ca, OH}, {Sr, OH}, {Ag, C2H3O2}};

// Ammonium sulfide, carbonate and phosphate as the solubility rules' ammonium salts, the ions
// they are made of; ammonium oxalate's ions leave each other alone (pKa 9.25 against 4.19).
constexpr std::pair<TIon, TIon> AmmoniumSaltsAsIons[] = {{NH4, S}, {NH4, CO3}, {NH4, PO4}, {NH4, C2O4}};
// The carbonates and phosphates that precipitate from solutions of the ammonium salts: those of
// the alkaline earths below magnesium, as the carbonate group of qualitative analysis (same
// text, chapter 17) precipitates them with ammonium carbonate.
constexpr std::pair<TIon, TIon> AmmoniumPrecipitates[] = {{Ca, CO3}, {Sr, CO3}, {Ba, CO3},
                                                          {Ca, PO4}, {Sr, PO4}, {Ba, PO4}};

// Every compound of an alkali cation is soluble; for the others, by anion: what holds unless
// the cation is named in one of the lists.
struct TSolubilityRule {
    TIon Anion;
    TSolubility Otherwise;
    std::vector<TIon> Insoluble;
    std::vector<TIon> Soluble;
    std::vector<TIon> Uncovered;
};

const std::vector<TSolubilityRule>& SolubilityRules() {
    static const std::vector<TSolubilityRule> rules = {
        {NO3, Soluble, {}, {}, {}},
        {ClO4, Soluble, {}, {}, {}},
        {ClO3, Soluble, {}, {}, {}},
        // Iron(III) and acetate make the deep red basic acetate complex at once, the test for
        // acetate in Vogel's "Qualitative Inorganic Analysis": not a plain salt in solution. Tin(II)
        // and mercury(II) hydrolyse unless acid holds them: acetate's weakly basic solution may
        // bring down a basic salt or HgO.
        {C2H3O2, Soluble, {}, {}, {Ag, Hg2, Hg, Sn, Ga, Sc, Fe3}},
        {Cl, Soluble, {Ag, Hg2}, {}, {Hg, Pb}},
        {Br, Soluble, {Ag, Hg2}, {}, {Hg, Pb}},
        // SnI2 dissolves to 0.98 g in 100 g of water (the handbook's "Physical Constants of
        // Inorganic Compounds"), as PbCl2 does.
        {I, Soluble, {Ag, Pb, Hg2}, {}, {Hg, Cu, Fe3, Sn}},
        {SO4, Soluble, {Ba, Sr, Pb}, {}, {Ca, Ag, Hg2, Hg}},
        {F, Uncovered, {Mg, Ca, Sr, Pb}, {Ag}, {Ba}},
        {CrO4, Uncovered, {Ag, Pb, Ba, Hg2}, {Mg}, {}},
        {OH, Insoluble, {}, {Ba}, {Ca, Sr, Ag, Hg, Hg2}},
        {CO3, Insoluble, {}, {}, {Al, Ga, Sc, Cr, Fe3, Hg, Hg2, Sn}},
        {S, Insoluble, {}, {Ca, Sr, Ba}, {Mg, Al, Ga, Sc, Cr, Fe3, Hg2}},
        {PO4, Insoluble, {}, {}, {Hg, Hg2}},
        // Oxalates: MgC2O4 (Ksp 4.8e-6) is on the border, Al, Cr and Fe(III) form complex ions
        // with oxalate, and the tables do not say what Hg(II) and Sn(II) give.
        {C2O4, Insoluble, {}, {}, {Mg, Al, Ga, Sc, Cr, Fe3, Hg, Sn}},
        // Oxides are solids that only acids take up; Cr2O3 hardly even they, and Ga2O3 and Sc2O3
        // only hot.
        {O, Insoluble, {}, {}, {Cr, Ga, Sc}},
        {NO2, Uncovered, {}, {}, {}},
        {ClO, Uncovered, {}, {}, {}},
        {CN, Uncovered, {}, {}, {}},
        // The formates that a formic acid dissolving a hydroxide leaves in solution.
        {CHO2, Uncovered, {}, {Mg, Ca, Sr, Ba, Mn, Cu, Zn}, {}},
        {C7H5O2, Uncovered, {}, {}, {}},
        {HCO3, Uncovered, {}, {}, {}},
        {SO3, Uncovered, {}, {}, {}},
    };
    return rules;
}

// Chloric acid is left out: its anion oxidises even chloride.
constexpr TStrongAcid StrongAcidTable[] = {
    {Cl, false}, {Br, false}, {I, false}, {SO4, false}, {NO3, true}, {ClO4, true},
};

// Permanganate, dichromate, chlorite, bromate, iodate and hydrogen peroxide oxidise as strongly,
// but no salt or acid of the tables holds them: a question with them is not read at all.
constexpr TIon Reducers[] = {Cl, Br, I, S, H2S, SO3, Fe2, Sn, Hg2, CN, CHO2, HCHO2, C2O4, H2C2O4};
// Hypochlorite also takes ammonia, the amines and their ions to chloramines, and chlorinates
// aniline's ring, as fast as a proton passes between them (Greenwood and Earnshaw, "Chemistry of
// the Elements", on the chloramines): no acid-base answer holds for them. Formic acid and formate
// it oxidises only slowly in the cold: a proton passes between them long before.
constexpr TIon HypochloriteReduces[] = {Cl,     Br,     I,     S,    H2S, SO3, Fe2,   Sn,    Hg2,   CN,
                                        C2O4,   H2C2O4, NO2,   HNO2, NH4, NH3, MeNH3, MeNH2, EtNH3, EtNH2,
                                        Me2NH2, Me2NH,  Me3NH, Me3N, PyH, Py,  PhNH3, PhNH2};
constexpr TIon ChlorateReduces[] = {Cl,  Br, I,    S,     H2S,  SO3,    Fe2, Sn,
                                    Hg2, CN, CHO2, HCHO2, C2O4, H2C2O4, NO2, HNO2};
// Dilute nitric and perchloric acids leave chloride alone; whether they oxidise oxalic acid
// depends on heat and strength, so that is not answered either way.
constexpr TIon AcidReduces[] = {Br, I, S, H2S, SO3, Fe2, Sn, Hg2, NO2, HNO2, C2O4, H2C2O4};
constexpr TIon StrongReducers[] = {S, H2S, SO3, Fe2, Sn};
constexpr TIon IronReduces[] = {I, S, H2S, SO3, Sn};
constexpr TIon CopperReduces[] = {I, SO3, Sn, CN};
constexpr TIon SilverReduces[] = {Fe2, Sn};
constexpr TIon MercurousReduces[] = {Sn};
// Ammonium nitrite, in solution or formed there, gives nitrogen when heated.
constexpr TIon HeatedNitriteReduces[] = {NH4, NH3};

constexpr TOxidizer OxidizerTable[] = {
    {ClO, false, true, HypochloriteReduces},
    {HClO, false, true, HypochloriteReduces},
    {ClO3, false, true, ChlorateReduces},
    {NO2, false, true, Reducers},
    {HNO2, false, true, Reducers},
    {NO3, true, true, AcidReduces},
    {ClO4, true, true, AcidReduces},
    {CrO4, true, true, Reducers},
    {CrO4, false, true, StrongReducers},
    {Fe3, false, false, IronReduces},
    {Cu, false, false, CopperReduces},
    {Ag, false, false, SilverReduces},
    {Hg, false, false, SilverReduces},
    {Hg2, false, false, MercurousReduces},
    {NO2, false, false, HeatedNitriteReduces, true},
    {HNO2, false, false, HeatedNitriteReduces, true},
};

constexpr TConjugatePair WeakAcidTable[] = {
    {{"HF", 0}, F, 3.17},           {{"HNO2", 0}, NO2, 3.25},
    {{"HCHO2", 0}, CHO2, 3.75},     {{"HC7H5O2", 0}, C7H5O2, 4.20},
    {{"HC2H3O2", 0}, C2H3O2, 4.76}, {{"HClO", 0}, ClO, 7.53},
    {{"HCN", 0}, CN, 9.21},         {HCO3, CO3, 10.33},
};

constexpr TConjugatePair WeakBaseTable[] = {
    {NH4, NH3, 9.25},    {MeNH3, MeNH2, 10.64}, {EtNH3, EtNH2, 10.75}, {Me2NH2, Me2NH, 10.73},
    {Me3NH, Me3N, 9.80}, {PyH, Py, 5.23},       {PhNH3, PhNH2, 4.60},
};

// Oxalic acid's last pKa, 4.19, from Ka2 = 6.4e-5 in the acid-dissociation table of the same
// text as the solubility rules (appendix D).
constexpr TConjugatePair PolyproticTable[] = {
    {{"H3PO4", 0}, PO4, 12.35},
    {H2C2O4, C2O4, 4.19},
};

// The forms of the acids that give up their protons one at a time (CRC pKa: H3PO4 2.16, 7.21,
// 12.35; H2CO3 6.35, 10.33; H2SO3 1.86, 7.17): the pKa lie far enough apart that a strong acid or
// base takes the acid from one form to the next in full, one proton a mole. HS- and HSO4- are
// left out: the tables know none of their salts.
constexpr TProtonLadder ProtonLadderTable[] = {
    {{{"H3PO4", 0}, H2PO4, HPO4, PO4}, {2.16, 7.21, 12.35}, ""},
    {{{"H2CO3", 0}, HCO3, CO3, {}}, {6.35, 10.33, 0}, "CO2"},
    {{{"H2SO3", 0}, HSO3, SO3, {}}, {1.86, 7.17, 0}, "SO2"},
    {{{"H2S", 0}, {}, S, {}}, {7.05, 0, 0}, ""},
    {{{"H2SO4", 0}, {}, SO4, {}}, {0, 1.99, 0}, "SO3"},
    {{H2C2O4, HC2O4, C2O4, {}}, {1.23, 4.19, 0}, "", 1},
};

// Some sulfides dissolve in acids (FeS, ZnS) and others do not (CuS, HgS, Ag2S): StrongAcidDissolves.
constexpr TGasFormer GasFormerTable[] = {
    {CO3, "H2CO3", 6.35, true, true},
    {HCO3, "H2CO3", 6.35, false, false},
    {SO3, "H2SO3", 1.86, true, false},
    {S, "H2S", 7.05, true, false},
};

constexpr TGasDecomposition GasDecompositionTable[] = {
    {"H2CO3", {{"CO2", 0}, {"H2O", 0}}},
    {"H2SO3", {{"SO2", 0}, {"H2O", 0}}},
    {"H2S", {{"H2S", 0}, {}}},
};

// The silver halides, by their solubility products in the handbook's "Solubility Product
// Constants" (AgCl 1.8e-10, AgBr 5.4e-13, AgI 8.5e-17): each turns into those below it, with an
// equilibrium constant of 330 or more; the reverse is too slight to say either way.
constexpr TConversion ConversionTable[] = {{Ag, Cl, Br}, {Ag, Cl, I}, {Ag, Br, I}};

// Chromium and mercury are left out: their ions depend on conditions the question rarely states.
constexpr double None = NoFurtherOxidation;
constexpr TMetal ActivityTable[] = {
    {"Li", Li, -3.04, None, true, false},  {"Cs", Cs, -3.03, None, true, false},
    {"Rb", Rb, -2.98, None, true, false},  {"K", K, -2.93, None, true, false},
    {"Ba", Ba, -2.91, None, true, false},  {"Sr", Sr, -2.89, None, true, false},
    {"Ca", Ca, -2.87, None, true, false},  {"Na", Na, -2.71, None, true, false},
    {"Mg", Mg, -2.37, None, false, false}, {"Al", Al, -1.66, None, false, false},
    {"Mn", Mn, -1.19, None, false, false}, {"Zn", Zn, -0.76, None, false, true},
    {"Fe", Fe2, -0.45, 0.77, false, true}, {"Cd", Cd, -0.40, None, false, true},
    {"Co", Co, -0.28, None, false, true},  {"Ni", Ni, -0.26, None, false, true},
    {"Sn", Sn, -0.14, 0.15, false, true},  {"Pb", Pb, -0.13, None, false, true},
    {"H2", H, 0.00, None, false, true},    {"Cu", Cu, 0.34, None, false, true},
    {"Ag", Ag, 0.80, None, false, true},   {"Pt", Pt, 1.18, None, false, true},
    {"Au", Au, 1.50, None, false, true},
};

// M(OH)n + n HA -> M^n+ + n A- + n H2O has K = Ksp Ka^n / Kw^n; with acetic acid, the weakest
// acid below GasAcidPKa, K is at least 1e-2 for these, so that a molar acid takes up a tenth of a
// mole or more: Mg(OH)2 (Ksp 5.6e-12), Mn(OH)2 (2.1e-13), Co(OH)2 (5.9e-15), Ni(OH)2 (5.5e-16),
// Cd(OH)2 (7.2e-15), Zn(OH)2 (3e-17), Cu(OH)2 (2.2e-20), Pb(OH)2 (1.4e-20); the oxides MgO, ZnO,
// CuO and PbO likewise. Fe(OH)3 (2.8e-39), Al(OH)3 (1.3e-33), Cr(OH)3 and Sn(OH)2 (5.5e-27) fall
// far below; Fe(OH)2 is left out, as air turns it to Fe(OH)3, and NiO, which even strong acids
// take up only slowly. The oxides of the alkali and alkaline earth metals are basic oxides.
constexpr std::pair<TIon, TIon> WeakAcidDissolvesTable[] = {
    {Mg, OH}, {Mn, OH}, {Co, OH}, {Ni, OH}, {Cd, OH}, {Zn, OH},
    {Cu, OH}, {Pb, OH}, {Mg, O},  {Zn, O},  {Cu, O},  {Pb, O},
};
// The sulfides of the qualitative analysis group that dilute acid keeps in solution, less those
// (CoS, NiS) that once formed dissolve only slowly.
constexpr std::string_view GasBaseTable[] = {"NH3", "CH3NH2", "(CH3)2NH", "(CH3)3N"};

constexpr std::pair<TIon, TIon> HeatStablePrecipitates[] = {{Ag, Cl}, {Ag, Br}, {Ag, I}, {Ba, SO4}};

// Only the colours that a precipitate has however it is made; where texts differ (Ag2CrO4,
// Fe(OH)2) the salt is left out.
struct TPrecipitateColour {
    TIon Cation, Anion;
    std::string_view Colour;
};
constexpr TPrecipitateColour ColourTable[] = {
    {Ag, Cl, "white"},      {Ag, Br, "pale yellow"},    {Ag, Br, "cream"},     {Ag, I, "yellow"},
    {Ag, PO4, "yellow"},    {Ag, S, "black"},           {Ba, SO4, "white"},    {Ba, CO3, "white"},
    {Ba, CrO4, "yellow"},   {Pb, SO4, "white"},         {Pb, I, "yellow"},     {Pb, CrO4, "yellow"},
    {Pb, S, "black"},       {Pb, CO3, "white"},         {Ca, CO3, "white"},    {Sr, CO3, "white"},
    {Ca, PO4, "white"},     {Mg, OH, "white"},          {Zn, OH, "white"},     {Al, OH, "white"},
    {Zn, S, "white"},       {Cu, OH, "blue"},           {Cu, OH, "pale blue"}, {Cu, S, "black"},
    {Fe3, OH, "red-brown"}, {Fe3, OH, "reddish-brown"}, {Fe3, OH, "brown"},    {Ni, OH, "green"},
    {Hg2, Cl, "white"},
};

constexpr std::pair<TIon, TIon> StrongAcidDissolvesTable[] = {{Mn, S}, {Fe2, S}, {Zn, S}};

constexpr TOtherFormula OtherFormulaTable[] = {
    {"CH3COOH", "HC2H3O2"},  {"CH3CO2H", "HC2H3O2"},     {"HCOOH", "HCHO2"},
    {"C6H5COOH", "HC7H5O2"}, {"NH4OH", "NH3"},           {"CH3COONa", "NaC2H3O2"},
    {"CH3COOK", "KC2H3O2"},  {"CH3COONH4", "NH4C2H3O2"}, {"HCOONa", "NaCHO2"},
};
constexpr TOtherFormula OtherIonFormulaTable[] = {{"CH3COO", "C2H3O2"}, {"CH3CO2", "C2H3O2"}};

constexpr TSubstanceName SubstanceNameTable[] = {
    {"HF", "hydrofluoric acid"},   {"HNO2", "nitrous acid"},
    {"HCHO2", "formic acid"},      {"HC7H5O2", "benzoic acid"},
    {"HC2H3O2", "acetic acid"},    {"HClO", "hypochlorous acid"},
    {"HCN", "hydrocyanic acid"},   {"H3PO4", "phosphoric acid"},
    {"H2C2O4", "oxalic acid"},     {"NH3", "ammonia"},
    {"CH3NH2", "methylamine"},     {"C2H5NH2", "ethylamine"},
    {"(CH3)2NH", "dimethylamine"}, {"(CH3)3N", "trimethylamine"},
    {"C5H5N", "pyridine"},         {"C6H5NH2", "aniline"},
};

constexpr THalogen HalogenTable[] = {{"Cl2", Cl}, {"Br2", Br}, {"I2", I}};

bool In(std::span<const TIon> ions, const TIon& ion) {
    return std::find(ions.begin(), ions.end(), ion) != ions.end();
}

} // namespace

std::span<const TIon> Cations() { return CationTable; }
std::span<const TIon> Anions() { return AnionTable; }

bool IsAlkaliCation(const TIon& cation) {
    return In(AlkaliMetalCations, cation) ||
           std::any_of(std::begin(WeakBaseTable), std::end(WeakBaseTable),
                       [&](const TConjugatePair& pair) { return pair.Acid == cation; });
}

bool IsRedoxInertCation(const TIon& cation) { return In(RedoxInertCations, cation); }

bool DissolvesAsWritten(const TIon& cation, const TIon& anion) {
    return std::find(std::begin(DissolvedAsWritten), std::end(DissolvedAsWritten),
                     std::pair{cation, anion}) != std::end(DissolvedAsWritten);
}

bool WrittenAsIons(const TIon& cation, const TIon& anion) {
    return std::find(std::begin(AmmoniumSaltsAsIons), std::end(AmmoniumSaltsAsIons),
                     std::pair{cation, anion}) != std::end(AmmoniumSaltsAsIons);
}

bool PrecipitatesWithAmmonium(const TIon& cation, const TIon& anion) {
    return (anion != CO3 && anion != PO4) ||
           std::find(std::begin(AmmoniumPrecipitates), std::end(AmmoniumPrecipitates),
                     std::pair{cation, anion}) != std::end(AmmoniumPrecipitates);
}

TSolubility SolubilityOf(const TIon& cation, const TIon& anion) {
    if (!In(Cations(), cation) && !IsAlkaliCation(cation))
        return Uncovered;
    if (anion == O && (IsAlkaliCation(cation) || In(SlakingOxideCations, cation)))
        return Uncovered;
    if (IsAlkaliCation(cation))
        return std::find(std::begin(AlkaliExceptions), std::end(AlkaliExceptions),
                         std::pair{cation, anion}) == std::end(AlkaliExceptions)
                   ? Soluble
                   : Uncovered;
    for (const TSolubilityRule& rule : SolubilityRules())
        if (rule.Anion == anion) {
            if (In(rule.Insoluble, cation))
                return Insoluble;
            if (In(rule.Soluble, cation))
                return Soluble;
            if (In(rule.Uncovered, cation))
                return Uncovered;
            return rule.Otherwise;
        }
    return Uncovered;
}

std::span<const TStrongAcid> StrongAcids() { return StrongAcidTable; }
std::span<const TOxidizer> Oxidizers() { return OxidizerTable; }

const TStrongAcid* StrongAcidOf(const TIon& anion) {
    for (const TStrongAcid& acid : StrongAcidTable)
        if (acid.Anion == anion)
            return &acid;
    return nullptr;
}

std::span<const TConjugatePair> WeakAcids() { return WeakAcidTable; }
std::span<const TConjugatePair> WeakBases() { return WeakBaseTable; }
std::span<const TConjugatePair> PolyproticAcids() { return PolyproticTable; }
std::span<const TGasFormer> GasFormers() { return GasFormerTable; }
std::span<const TProtonLadder> ProtonLadders() { return ProtonLadderTable; }
std::span<const TGasDecomposition> GasDecompositions() { return GasDecompositionTable; }
std::span<const TConversion> Conversions() { return ConversionTable; }
std::span<const TMetal> ActivitySeries() { return ActivityTable; }
std::span<const THalogen> Halogens() { return HalogenTable; }

bool IsBasicOxide(const TIon& cation, const TIon& anion) {
    return anion == O && (In(AlkaliMetalCations, cation) || In(SlakingOxideCations, cation));
}

bool IsGasBase(std::string_view formula) {
    return std::find(std::begin(GasBaseTable), std::end(GasBaseTable), formula) != std::end(GasBaseTable);
}

bool HeatLeavesPrecipitate(const TIon& cation, const TIon& anion) {
    return std::find(std::begin(HeatStablePrecipitates), std::end(HeatStablePrecipitates),
                     std::pair{cation, anion}) != std::end(HeatStablePrecipitates);
}

bool HasColour(const TIon& cation, const TIon& anion, std::string_view colour) {
    return std::any_of(std::begin(ColourTable), std::end(ColourTable), [&](const TPrecipitateColour& c) {
        return c.Cation == cation && c.Anion == anion && c.Colour == colour;
    });
}

bool WeakAcidDissolves(const TIon& cation, const TIon& anion) {
    return IsBasicOxide(cation, anion) ||
           std::find(std::begin(WeakAcidDissolvesTable), std::end(WeakAcidDissolvesTable),
                     std::pair{cation, anion}) != std::end(WeakAcidDissolvesTable);
}

bool StrongAcidDissolves(const TIon& cation, const TIon& anion) {
    return std::find(std::begin(StrongAcidDissolvesTable), std::end(StrongAcidDissolvesTable),
                     std::pair{cation, anion}) != std::end(StrongAcidDissolvesTable);
}

std::span<const TOtherFormula> OtherFormulas() { return OtherFormulaTable; }
std::span<const TOtherFormula> OtherIonFormulas() { return OtherIonFormulaTable; }
std::span<const TSubstanceName> SubstanceNames() { return SubstanceNameTable; }
