#pragma once
// What the assistant knows of aqueous chemistry, as data: the ions of salts, the strong acids,
// the weak acids and bases, the solubility rules, the gases that acids set free, the activity
// series of the metals and the order of the halogens. Anything outside these tables is outside
// what the assistant suggests. The data and their sources are in chemistry_tables.cpp.

#include <span>
#include <string_view>

struct TIon {
    std::string_view Formula;
    int Charge = 0;

    bool operator==(const TIon&) const = default;
};

// The ions that salts are made of.
std::span<const TIon> Cations();
std::span<const TIon> Anions();

enum class TSolubility {
    Soluble,
    Insoluble,
    // Slightly soluble or on the border, or not there in water at all: what forms is not the
    // plain salt (an oxide, a hydroxide with a gas, a complex ion, a redox product). The tables
    // do not say.
    Uncovered,
};
TSolubility SolubilityOf(const TIon& cation, const TIon& anion);
// The slightly or moderately soluble compounds that a question may write dissolved, (aq): calcium
// and strontium hydroxide, strong bases, and silver acetate. Their solutions are written as their
// ions; where those ions meet from two solutions, whether the compound precipitates depends on
// the amounts, and SolubilityOf says Uncovered.
bool DissolvesAsWritten(const TIon& cation, const TIon& anion);
// The ammonium salts of basic anions that general chemistry writes as their ions, (NH4)2S,
// (NH4)2CO3, (NH4)3PO4 and (NH4)2C2O4, though in the first three the ions trade protons in part.
bool WrittenAsIons(const TIon& cation, const TIon& anion);
// Whether the anion of such an ammonium salt precipitates the cation as its plain salt. The
// ammonia in the solutions of the carbonate and the phosphate takes up some cations as complex
// ions (Cu2+, Zn2+, Ni2+, Ag+) and precipitates others as ammonium double salts (MgNH4PO4), and
// ammonium keeps MgCO3 from forming; sulfides and oxalates precipitate as they are.
bool PrecipitatesWithAmmonium(const TIon& cation, const TIon& anion);
// Group 1 cations, ammonium and the cations of the weak bases: soluble with nearly every anion
// (SolubilityOf knows the exceptions), and no part of any reaction but a proton's.
bool IsAlkaliCation(const TIon& cation);
// The hydrogen ion and the cations of the alkali and alkaline earth metals: no halogen oxidises
// or reduces them.
bool IsRedoxInertCation(const TIon& cation);

// The anions of the strong acids, which ionise fully in water. Nitrate and perchlorate make the
// acid an oxidiser: metals are not simply displacing hydrogen from it.
struct TStrongAcid {
    TIon Anion;
    bool Oxidizing;
};
std::span<const TStrongAcid> StrongAcids();
const TStrongAcid* StrongAcidOf(const TIon& anion);

// An oxidising species and the reducing ones it is known to oxidise in water, which is a redox
// reaction beyond the tables: a question where the two meet is not answered.
struct TOxidizer {
    TIon Species;
    // Only with the hydrogen ion of a strong acid.
    bool InAcid;
    // Whether it also oxidises the metals of the activity series.
    bool OxidizesMetals;
    std::span<const TIon> Oxidizes;
    // Only in a heated solution.
    bool WhenHeated = false;
};
std::span<const TOxidizer> Oxidizers();

// A conjugate pair of a weak electrolyte, with the pKa of the acid at 25 degrees C.
struct TConjugatePair {
    TIon Acid;
    TIon Base;
    double PKa;
};
// Weak acids, molecular or ions, that give up one proton.
std::span<const TConjugatePair> WeakAcids();
// Weak bases (ammonia and amines), with the pKa of their protonated form.
std::span<const TConjugatePair> WeakBases();
// Acids with several protons, with the pKa of the last: only a strong base in excess takes them all.
std::span<const TConjugatePair> PolyproticAcids();
// A proton passes in full from a weak acid to a base when the acid's pKa is at least this much
// below that of the base's protonated form, and not at all when it is this much above.
inline constexpr double FullTransferPKaGap = 3.0;
// Water and hydroxide: the strong bases are the soluble hydroxides.
inline constexpr TConjugatePair Water{{"H2O", 0}, {"OH", -1}, 15.7};

// An acid that gives up its protons one at a time, so that the amounts decide how many pass:
// its forms from the acid (Forms[0]) to its last base, a form the tables leave out empty (HS-,
// HSO4-), and the gas that is the acid less water (CO2 for H2CO3), if any.
struct TProtonLadder {
    TIon Forms[4];
    // PKa[k]: of Forms[k] giving a proton up to become Forms[k + 1]; 0 beside a form left out.
    double PKa[3];
    std::string_view Anhydride;
    // The most protons the tables follow a strong acid giving the base: one for oxalate, as the
    // first step of oxalic acid (pKa 1.23, Ka1 5.9e-2) is nearly strong.
    int StrongAcidSteps = 3;
};
std::span<const TProtonLadder> ProtonLadders();

// Anions whose acid breaks down to a gas, or is one: protonated in full by a strong acid, or by
// a weak acid below GasAcidPKa that is stronger than the gas's acid (PKa, its first step).
// Dibasic ones take one proton only when they are in excess, so an excess of them is not covered.
struct TGasFormer {
    TIon Base;
    std::string_view Acid;
    double PKa;
    bool Dibasic;
    // Whether acids dissolve the salts of this anion that water does not; where not, a strong
    // acid still dissolves those of StrongAcidDissolves().
    bool SolidsDissolve;
};
std::span<const TGasFormer> GasFormers();
// A weak acid below this pKa frees the gas of a gas former and dissolves carbonates, and the
// hydroxides and oxides of WeakAcidDissolves(); a weaker one is not covered.
inline constexpr double GasAcidPKa = 5.0;
// What an acid of GasFormers() becomes: at most two products.
struct TGasDecomposition {
    std::string_view Acid;
    TIon Products[2];
};
std::span<const TGasDecomposition> GasDecompositions();
// The insoluble hydroxides and oxides, by cation and anion, that a weak acid below GasAcidPKa
// plainly dissolves, and the basic oxides; the others (Fe(OH)3, Al(OH)3, Sn(OH)2, ...) are too
// insoluble to say.
bool WeakAcidDissolves(const TIon& cation, const TIon& anion);
// The oxides of the alkali metals and of calcium, strontium and barium: not there in water as
// such, since water takes them up to the hydroxide, and acids dissolve them as they would the
// hydroxide.
bool IsBasicOxide(const TIon& cation, const TIon& anion);
// The weak bases that are gases where the question writes them so: ammonia and the methylamines,
// which dissolve freely and react as they do in solution.
bool IsGasBase(std::string_view formula);
// The precipitates that form from a hot solution as from a cold one: heat leaves them alone.
bool HeatLeavesPrecipitate(const TIon& cation, const TIon& anion);
// Whether a precipitate of the tables is known to have that colour ("white", "pale yellow").
bool HasColour(const TIon& cation, const TIon& anion, std::string_view colour);
// The insoluble sulfides that a dilute strong acid dissolves, setting H2S free (MnS, FeS, ZnS);
// the others (CuS, PbS, Ag2S, ...) stay.
bool StrongAcidDissolves(const TIon& cation, const TIon& anion);

// A solid salt that an anion turns into a far less soluble salt of its cation: AgCl(s) with
// bromide gives AgBr(s) and chloride.
struct TConversion {
    TIon Cation;
    TIon From;
    TIon To;
};
std::span<const TConversion> Conversions();

// The activity series, most active first: each metal displaces the ions of those below it and
// is oxidised to its ion. Hydrogen ("H2") stands in the series for the hydrogen ion of acids.
struct TMetal {
    std::string_view Element;
    TIon Ion;
    // The standard reduction potential of Ion to Element, in volts: the order of the series.
    double Potential;
    // Where Ion can be oxidised further (Sn^2+ to Sn^4+), the potential of that step: an ion
    // displaced from above it would oxidise Ion too, but for the metal left over taking the
    // higher ion back (Sn + Sn^4+ -> 2 Sn^2+).
    double FurtherPotential;
    // Reacts with the water of a solution before anything else. Magnesium and manganese react
    // with it only slowly: like general chemistry, the tables take them to leave the salts of the
    // metals above them alone.
    bool ReactsWithWater;
    // Can be set free from a solution by a more active metal: not those that water takes up
    // or that water's hydrogen is set free before (the alkali and alkaline earth metals,
    // aluminium, manganese).
    bool Deposits;
};
inline constexpr double NoFurtherOxidation = 99;
// Metals closer than this in potential (tin and lead, cobalt and nickel) come to an equilibrium
// rather than displacing one another.
inline constexpr double DisplacementVolts = 0.1;
std::span<const TMetal> ActivitySeries();

// The halogens, most active first: each displaces the halides below it.
struct THalogen {
    std::string_view Element;
    TIon Halide;
};
std::span<const THalogen> Halogens();

// The other formulas teachers write for a substance of the tables ("CH3COOH" for HC2H3O2,
// "NH4OH" for aqueous ammonia), and the part of a salt's formula they stand for.
struct TOtherFormula {
    std::string_view Written;
    std::string_view Formula;
};
std::span<const TOtherFormula> OtherFormulas();
std::span<const TOtherFormula> OtherIonFormulas();

// The name of a molecular substance of the tables ("formic acid" for HCHO2), in lower case.
struct TSubstanceName {
    std::string_view Formula;
    std::string_view Name;
};
std::span<const TSubstanceName> SubstanceNames();
