#include "assistant/chemistry_tables.h"

#include <algorithm>
#include <vector>

// Sources:
// - Solubility rules and the activity series of metals in aqueous solution: the solubility
//   guidelines for common ionic compounds in water and the activity series in Brown, LeMay,
//   Bursten, Murphy, Woodward, "Chemistry: The Central Science", chapter 4 (aqueous reactions).
//   Where a compound is only slightly soluble (CaSO4, Ag2SO4, Ca(OH)2), or where what forms is
//   not the plain salt (Ag2O and HgO for the hydroxides, hydroxide and gas for the carbonates and
//   sulfides of Al, Cr and Fe(III), complex ions, redox), the table says Uncovered.
// - pKa values at 25 degrees C: CRC Handbook of Chemistry and Physics, "Dissociation Constants
//   of Inorganic Acids and Bases" and "Dissociation Constants of Organic Acids and Bases".
// - Standard reduction potentials of the metals, and the halogen order F2 > Cl2 > Br2 > I2: the
//   same handbook, "Electrochemical Series". F2 is left out, as it oxidises water itself.

namespace {

using enum TSolubility;

// Cations.
constexpr TIon Li{"Li", 1}, Na{"Na", 1}, K{"K", 1}, Rb{"Rb", 1}, Cs{"Cs", 1}, NH4{"NH4", 1};
constexpr TIon Mg{"Mg", 2}, Ca{"Ca", 2}, Sr{"Sr", 2}, Ba{"Ba", 2};
constexpr TIon Al{"Al", 3}, Cr{"Cr", 3}, Mn{"Mn", 2}, Fe2{"Fe", 2}, Fe3{"Fe", 3}, Co{"Co", 2}, Ni{"Ni", 2};
constexpr TIon Cu{"Cu", 2}, Zn{"Zn", 2}, Cd{"Cd", 2}, Ag{"Ag", 1}, Hg{"Hg", 2}, Hg2{"Hg2", 2};
constexpr TIon Sn{"Sn", 2}, Pb{"Pb", 2}, H{"H", 1};
// Anions.
constexpr TIon F{"F", -1}, Cl{"Cl", -1}, Br{"Br", -1}, I{"I", -1}, OH{"OH", -1}, O{"O", -2};
constexpr TIon NO3{"NO3", -1}, NO2{"NO2", -1}, ClO4{"ClO4", -1}, ClO3{"ClO3", -1}, ClO{"ClO", -1};
constexpr TIon CN{"CN", -1}, C2H3O2{"C2H3O2", -1}, CHO2{"CHO2", -1}, C7H5O2{"C7H5O2", -1};
constexpr TIon HCO3{"HCO3", -1}, CO3{"CO3", -2}, SO4{"SO4", -2}, SO3{"SO3", -2}, S{"S", -2};
constexpr TIon CrO4{"CrO4", -2}, PO4{"PO4", -3};

constexpr TIon CationTable[] = {Li,  Na,  K,  Rb, Cs, NH4, Mg, Ca, Sr, Ba,  Al, Cr, Mn,
                                Fe2, Fe3, Co, Ni, Cu, Zn,  Cd, Ag, Hg, Hg2, Sn, Pb};
constexpr TIon AnionTable[] = {F,  Cl,     Br,   I,      OH,   O,   NO3, NO2, ClO4, ClO3, ClO,
                               CN, C2H3O2, CHO2, C7H5O2, HCO3, CO3, SO4, SO3, S,    CrO4, PO4};

constexpr TIon RedoxInertCations[] = {Mg, Ca, Sr, Ba};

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
        {C2H3O2, Soluble, {}, {}, {Ag, Hg2}},
        {Cl, Soluble, {Ag, Pb, Hg2}, {}, {Hg}},
        {Br, Soluble, {Ag, Pb, Hg2}, {}, {Hg}},
        {I, Soluble, {Ag, Pb, Hg2}, {}, {Hg, Cu, Fe3}},
        {SO4, Soluble, {Sr, Ba, Pb, Hg2}, {}, {Ca, Ag}},
        {F, Uncovered, {Mg, Ca, Sr, Ba, Pb}, {Ag}, {}},
        {CrO4, Uncovered, {Ag, Pb, Ba, Hg2}, {Mg}, {}},
        {OH, Insoluble, {}, {Sr, Ba}, {Ca, Ag, Hg, Hg2}},
        {CO3, Insoluble, {}, {}, {Al, Cr, Fe3, Hg, Hg2, Sn}},
        {S, Insoluble, {}, {Ca, Sr, Ba}, {Mg, Al, Cr, Fe3, Hg2}},
        {PO4, Insoluble, {}, {}, {Hg, Hg2}},
        // Oxides are solids that only acids take up; Cr2O3 hardly even they.
        {O, Insoluble, {}, {}, {Cr}},
        {NO2, Uncovered, {}, {}, {}},
        {ClO, Uncovered, {}, {}, {}},
        {CN, Uncovered, {}, {}, {}},
        {CHO2, Uncovered, {}, {}, {}},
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
constexpr TIon ReducingIonTable[] = {Fe2, Sn, Hg2, I, Br, S, SO3};

constexpr TConjugatePair WeakAcidTable[] = {
    {{"HF", 0}, F, 3.17},           {{"HNO2", 0}, NO2, 3.25},
    {{"HCHO2", 0}, CHO2, 3.75},     {{"HC7H5O2", 0}, C7H5O2, 4.20},
    {{"HC2H3O2", 0}, C2H3O2, 4.76}, {{"HClO", 0}, ClO, 7.53},
    {{"HCN", 0}, CN, 9.21},         {HCO3, CO3, 10.33},
};

constexpr TConjugatePair WeakBaseTable[] = {
    {{"NH4", 1}, {"NH3", 0}, 9.25},          {{"CH3NH3", 1}, {"CH3NH2", 0}, 10.64},
    {{"C2H5NH3", 1}, {"C2H5NH2", 0}, 10.75}, {{"(CH3)2NH2", 1}, {"(CH3)2NH", 0}, 10.73},
    {{"(CH3)3NH", 1}, {"(CH3)3N", 0}, 9.80}, {{"C5H5NH", 1}, {"C5H5N", 0}, 5.23},
    {{"C6H5NH3", 1}, {"C6H5NH2", 0}, 4.60},
};

constexpr TConjugatePair PolyproticTable[] = {
    {{"H3PO4", 0}, PO4, 12.35},
};

// Some sulfides dissolve in acids (FeS, ZnS) and others do not (CuS, HgS, Ag2S).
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

// Chromium and mercury are left out: their ions depend on conditions the question rarely states.
constexpr double None = NoFurtherOxidation;
constexpr TMetal ActivityTable[] = {
    {"Li", Li, -3.04, None, true},   {"K", K, -2.93, None, true},    {"Ba", Ba, -2.91, None, true},
    {"Ca", Ca, -2.87, None, true},   {"Na", Na, -2.71, None, true},  {"Mg", Mg, -2.37, None, false},
    {"Al", Al, -1.66, None, false},  {"Mn", Mn, -1.19, None, false}, {"Zn", Zn, -0.76, None, false},
    {"Fe", Fe2, -0.45, 0.77, false}, {"Co", Co, -0.28, None, false}, {"Ni", Ni, -0.26, None, false},
    {"Sn", Sn, -0.14, 0.15, false},  {"Pb", Pb, -0.13, None, false}, {"H2", H, 0.00, None, false},
    {"Cu", Cu, 0.34, None, false},   {"Ag", Ag, 0.80, None, false},
};

constexpr THalogen HalogenTable[] = {{"Cl2", Cl}, {"Br2", Br}, {"I2", I}};

bool In(std::span<const TIon> ions, const TIon& ion) {
    return std::find(ions.begin(), ions.end(), ion) != ions.end();
}

} // namespace

std::span<const TIon> Cations() { return CationTable; }
std::span<const TIon> Anions() { return AnionTable; }

bool IsAlkaliCation(const TIon& cation) {
    constexpr TIon alkali[] = {Li, Na, K, Rb, Cs};
    return In(alkali, cation) || std::any_of(std::begin(WeakBaseTable), std::end(WeakBaseTable),
                                             [&](const TConjugatePair& pair) { return pair.Acid == cation; });
}

bool IsRedoxInertCation(const TIon& cation) {
    return IsAlkaliCation(cation) || In(RedoxInertCations, cation);
}

TSolubility SolubilityOf(const TIon& cation, const TIon& anion) {
    if (!In(Cations(), cation) && !IsAlkaliCation(cation))
        return Uncovered;
    if (IsAlkaliCation(cation))
        return Soluble;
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
std::span<const TIon> ReducingIons() { return ReducingIonTable; }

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
std::span<const TGasDecomposition> GasDecompositions() { return GasDecompositionTable; }
std::span<const TMetal> ActivitySeries() { return ActivityTable; }
std::span<const THalogen> Halogens() { return HalogenTable; }
