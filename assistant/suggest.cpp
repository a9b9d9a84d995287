#include "assistant/suggest.h"

#include "assistant/balance.h"
#include "assistant/chemistry_tables.h"
#include "assistant/in_water.h"
#include "assistant/question.h"
#include "library/reaction.h"
#include "library/text_format.h"

#include <algorithm>
#include <optional>

namespace {

enum class TUnitKind {
    Ion,      // dissolved
    Molecule, // dissolved, not ionised: a weak acid or base, a halogen
    Solid,    // a salt that does not dissolve
    Metal,
};

// One species of a reactant as it is in the solution.
struct TUnit {
    TSpecies Species;
    TUnitKind Kind = TUnitKind::Ion;
    std::size_t Reactant = 0;
    bool Excess = false;
    TIon Cation; // of a solid salt
    TIon Anion;
};

enum class TOutcome { None, Uncovered, Reaction };
enum class TStepKind { Precipitation, ProtonTransfer, Displacement };

struct TPairResult {
    TOutcome Outcome = TOutcome::Uncovered;
    std::vector<TSpecies> Products;
    TStepKind Kind = TStepKind::Precipitation;
};

const TPairResult None{TOutcome::None, {}};
const TPairResult Uncovered{TOutcome::Uncovered, {}};

TSpecies Of(const TIon& ion) { return {std::string(ion.Formula), ion.Charge}; }
bool Is(const TUnit& unit, const TIon& ion) { return unit.Species == Of(ion); }
bool IsCation(const TUnit& unit) { return unit.Kind == TUnitKind::Ion && unit.Species.Charge > 0; }
bool IsAnion(const TUnit& unit) { return unit.Kind == TUnitKind::Ion && unit.Species.Charge < 0; }
bool IsHydrogenIon(const TUnit& unit) { return Is(unit, {"H", 1}); }

TIon AsIon(const TSpecies& species) { return {species.Formula, species.Charge}; }

template <typename T> bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename T, typename F> const T* Find(std::span<const T> table, F matches) {
    auto it = std::find_if(table.begin(), table.end(), matches);
    return it == table.end() ? nullptr : &*it;
}

const TMetal* MetalOf(std::string_view element) {
    return Find(ActivitySeries(), [&](const TMetal& m) { return m.Element == element && m.Element != "H2"; });
}
const THalogen* HalogenOf(const TUnit& unit) {
    return Find(Halogens(), [&](const THalogen& h) {
        return unit.Kind == TUnitKind::Molecule && unit.Species.Formula == h.Element;
    });
}
const TConjugatePair* PairWithAcid(std::span<const TConjugatePair> table, const TSpecies& acid) {
    return Find(table, [&](const TConjugatePair& p) { return Of(p.Acid) == acid; });
}
const TConjugatePair* PairWithBase(std::span<const TConjugatePair> table, const TSpecies& base) {
    return Find(table, [&](const TConjugatePair& p) { return Of(p.Base) == base; });
}

// The formula of the tables for what the teacher wrote: "CH3COOH" is HC2H3O2, "Pb(CH3COO)2" is
// Pb(C2H3O2)2.
std::string TableFormula(std::string formula) {
    for (const TOtherFormula& other : OtherFormulas())
        if (formula == other.Written)
            return std::string(other.Formula);
    for (const TOtherFormula& other : OtherIonFormulas())
        if (std::size_t at = formula.find(other.Written); at != std::string::npos)
            formula.replace(at, other.Written.size(), other.Formula);
    return formula;
}

constexpr std::string_view IonsReason = "a soluble ionic compound, a strong electrolyte: written as its ions";
constexpr std::string_view StrongAcidReason =
    "a strong acid, ionised completely in water: written as its ions";
constexpr std::string_view WeakAcidReason = "a weak acid, mostly not ionised in water: written as a molecule";
constexpr std::string_view WeakBaseReason = "a weak base, mostly not ionised in water: written as a molecule";
constexpr std::string_view SolidReason = "insoluble in water: written as the solid";
constexpr std::string_view PrecipitateReason = "insoluble in water, it precipitates: written as the solid";
constexpr std::string_view MetalReason = "a metal: written as the element";
constexpr std::string_view ElementReason = "an element: written as its molecule";
constexpr std::string_view WaterReason = "water, a weak electrolyte: written as a molecule";
constexpr std::string_view DepositedReason = "a metal set free: written as the element";
constexpr std::string_view SetFreeReason = "an element set free: written as its molecule";
constexpr std::string_view GasReason = "a gas that leaves the solution: written as a molecule";

// A question's reactant as the species it brings into the solution, and why; nothing when the
// tables do not know it in that state.
struct TReactantUnits {
    std::vector<TUnit> Units;
    TTreatment Treatment;
};

std::optional<TReactantUnits> UnitsOf(const TQuestionReactant& reactant, std::size_t index) {
    if (reactant.Concentrated)
        return std::nullopt;
    const std::string formula = TableFormula(reactant.Formula);
    auto unit = [&](TSpecies species, TUnitKind kind) {
        return TUnit{std::move(species), kind, index, reactant.Amount == TAmount::Excess, {}, {}};
    };
    auto result = [&](std::vector<TUnit> units, std::string_view reason) {
        TReactantUnits r{std::move(units), {formula, false, {}, std::string(reason)}};
        for (const TUnit& u : r.Units)
            r.Treatment.Written.push_back(u.Species);
        return std::optional(r);
    };
    bool dissolved = reactant.State == "aq";
    if (MetalOf(formula))
        return reactant.State == "s" ? result({unit({formula, 0}, TUnitKind::Metal)}, MetalReason)
                                     : std::nullopt;
    for (const THalogen& halogen : Halogens())
        if (formula == halogen.Element)
            return reactant.State != "s" ? result({unit({formula, 0}, TUnitKind::Molecule)}, ElementReason)
                                         : std::nullopt;
    if (PairWithAcid(WeakAcids(), {formula, 0}) || PairWithAcid(PolyproticAcids(), {formula, 0}))
        return dissolved ? result({unit({formula, 0}, TUnitKind::Molecule)}, WeakAcidReason) : std::nullopt;
    if (PairWithBase(WeakBases(), {formula, 0}))
        return dissolved ? result({unit({formula, 0}, TUnitKind::Molecule)}, WeakBaseReason) : std::nullopt;
    for (const TStrongAcid& acid : StrongAcids())
        if (formula == SaltFormula({"H", 1}, acid.Anion))
            return dissolved ? result({unit({"H", 1}, TUnitKind::Ion), unit(Of(acid.Anion), TUnitKind::Ion)},
                                      StrongAcidReason)
                             : std::nullopt;
    const std::optional<std::pair<TIon, TIon>> salt = SaltIons(formula);
    if (!salt)
        return std::nullopt;
    auto [cation, anion] = *salt;
    // A salt the tables call slightly soluble, or one that water hydrolyses, decomposes or
    // turns by redox into something else, is neither dissolved ions nor a plain solid.
    TSolubility solubility = SolubilityOf(cation, anion);
    if (dissolved && solubility == TSolubility::Soluble)
        return result({unit(Of(cation), TUnitKind::Ion), unit(Of(anion), TUnitKind::Ion)}, IonsReason);
    if (reactant.State == "s" && solubility == TSolubility::Insoluble) {
        TUnit solid = unit({formula, 0}, TUnitKind::Solid);
        solid.Cation = cation;
        solid.Anion = anion;
        return result({solid}, SolidReason);
    }
    return std::nullopt;
}

void Append(std::vector<TSpecies>& to, const std::vector<TSpecies>& species) {
    for (const TSpecies& s : species)
        if (!Contains(to, s))
            to.push_back(s);
}

std::vector<TSpecies> GasProducts(std::string_view acid) {
    std::vector<TSpecies> products;
    for (const TGasDecomposition& d : GasDecompositions())
        if (d.Acid == acid)
            for (const TIon& ion : d.Products)
                if (!ion.Formula.empty())
                    products.push_back(Of(ion));
    return products;
}

struct TDonor {
    bool Strong = false;
    bool Polyprotic = false;
    double PKa = 0;
    std::vector<TSpecies> Products;
};

std::optional<TDonor> DonorOf(const TUnit& unit) {
    if (IsHydrogenIon(unit))
        return TDonor{true, false, 0, {}};
    if (unit.Kind != TUnitKind::Ion && unit.Kind != TUnitKind::Molecule)
        return std::nullopt;
    if (const TConjugatePair* p = PairWithAcid(WeakAcids(), unit.Species))
        return TDonor{false, false, p->PKa, {Of(p->Base)}};
    if (const TConjugatePair* p = PairWithAcid(WeakBases(), unit.Species))
        return TDonor{false, false, p->PKa, {Of(p->Base)}};
    if (const TConjugatePair* p = PairWithAcid(PolyproticAcids(), unit.Species))
        return TDonor{false, true, p->PKa, {Of(p->Base)}};
    return std::nullopt;
}

// Polybasic: the last base of a polyprotic acid, which takes one proton or several as the
// amounts go.
enum class TAcceptorKind { Plain, Hydroxide, Gas, Solid, Polybasic };

struct TAcceptor {
    TAcceptorKind Kind = TAcceptorKind::Plain;
    double PKa = 0;
    bool Dibasic = false;
    std::vector<TSpecies> Products;
    // A solid: whether a weak acid takes it up too, or only a strong one.
    bool WeakAcidDissolves = true;
};

std::optional<TAcceptor> AcceptorOf(const TUnit& unit) {
    TSpecies water = Of(Water.Acid);
    if (unit.Kind == TUnitKind::Solid) {
        if (unit.Anion == Water.Base || unit.Anion == TIon{"O", -2})
            return TAcceptor{TAcceptorKind::Solid,
                             Water.PKa,
                             false,
                             {Of(unit.Cation), water},
                             WeakAcidDissolves(unit.Cation, unit.Anion)};
        for (const TGasFormer& gas : GasFormers())
            if (unit.Anion == gas.Base &&
                (gas.SolidsDissolve || StrongAcidDissolves(unit.Cation, unit.Anion))) {
                std::vector<TSpecies> products{Of(unit.Cation)};
                Append(products, GasProducts(gas.Acid));
                return TAcceptor{TAcceptorKind::Solid, gas.PKa, false, products, gas.SolidsDissolve};
            }
        return std::nullopt;
    }
    if (PairWithBase(PolyproticAcids(), unit.Species))
        return TAcceptor{TAcceptorKind::Polybasic, 0, false, {}};
    if (unit.Species == Of(Water.Base))
        return TAcceptor{TAcceptorKind::Hydroxide, Water.PKa, false, {water}};
    if (unit.Kind == TUnitKind::Ion)
        for (const TGasFormer& gas : GasFormers())
            if (unit.Species == Of(gas.Base))
                return TAcceptor{TAcceptorKind::Gas, gas.PKa, gas.Dibasic, GasProducts(gas.Acid)};
    for (auto table : {WeakAcids(), WeakBases()})
        if (const TConjugatePair* p = PairWithBase(table, unit.Species))
            return TAcceptor{TAcceptorKind::Plain, p->PKa, false, {Of(p->Acid)}};
    return std::nullopt;
}

// A proton from donor to acceptor, when one of them is each.
std::optional<TPairResult> AcidBase(const TUnit& donorUnit, const TUnit& acceptorUnit) {
    std::optional<TDonor> donor = DonorOf(donorUnit);
    std::optional<TAcceptor> acceptor = AcceptorOf(acceptorUnit);
    if (!donor || !acceptor)
        return std::nullopt;
    TPairResult reaction{TOutcome::Reaction, donor->Products, TStepKind::ProtonTransfer};
    Append(reaction.Products, acceptor->Products);
    if (acceptor->Kind == TAcceptorKind::Polybasic)
        return Uncovered;
    // An acid with several protons gives them all only to a strong base in excess.
    if (donor->Polyprotic)
        return acceptor->Kind == TAcceptorKind::Hydroxide && acceptorUnit.Excess ? reaction : Uncovered;
    if (acceptor->Dibasic && acceptorUnit.Excess)
        return Uncovered;
    if (donor->Strong)
        return reaction;
    if (acceptor->Kind == TAcceptorKind::Solid && !acceptor->WeakAcidDissolves)
        return Uncovered;
    if (acceptor->Kind == TAcceptorKind::Gas || acceptor->Kind == TAcceptorKind::Solid)
        return donor->PKa < GasAcidPKa && donor->PKa < acceptor->PKa ? reaction : Uncovered;
    if (acceptor->PKa - donor->PKa >= FullTransferPKaGap)
        return reaction;
    if (donor->PKa - acceptor->PKa >= FullTransferPKaGap)
        return None;
    return Uncovered;
}

// Metals by the activity series, halogens by their order.
std::optional<TPairResult> Displacement(const TUnit& a, const TUnit& b, bool oxidizingAcid) {
    if (a.Kind == TUnitKind::Metal) {
        const TMetal* metal = MetalOf(a.Species.Formula);
        if (metal->ReactsWithWater)
            return Uncovered;
        // The anions of the strong acids leave a metal alone, but for iodide, whose silver and
        // copper salts are insoluble enough to draw the metals below hydrogen into solution;
        // basic anions take up aluminium and zinc, and oxidising ones were refused before.
        if (IsAnion(b))
            return StrongAcidOf(AsIon(b.Species)) && !(Is(b, {"I", -1}) && metal->Potential > 0) ? None
                                                                                                 : Uncovered;
        if (!IsCation(b) || (IsHydrogenIon(b) && oxidizingAcid))
            return Uncovered;
        const TMetal* other = Find(ActivitySeries(), [&](const TMetal& m) { return Is(b, m.Ion); });
        // A metal with its own ion may make a lower one of it (Cu and Cu^2+ give CuCl with chloride).
        if (!other || other == metal)
            return Uncovered;
        if (metal->Potential >= other->Potential)
            return None;
        if (other->Potential - metal->Potential < DisplacementVolts || !other->Deposits ||
            other->Potential > metal->FurtherPotential)
            return Uncovered;
        return TPairResult{
            TOutcome::Reaction, {Of(metal->Ion), {std::string(other->Element), 0}}, TStepKind::Displacement};
    }
    if (const THalogen* halogen = HalogenOf(a)) {
        if (IsCation(b))
            return IsRedoxInertCation(AsIon(b.Species)) ? None : Uncovered;
        if (!IsAnion(b))
            return Uncovered;
        const THalogen* other = Find(Halogens(), [&](const THalogen& h) { return Is(b, h.Halide); });
        // Fluoride only fluorine could oxidise.
        if (!other)
            return StrongAcidOf(AsIon(b.Species)) || Is(b, {"F", -1}) ? None : Uncovered;
        // A halogen with its own halide makes a trihalide ion.
        if (halogen == other)
            return Uncovered;
        if (halogen > other)
            return None;
        // An excess of halogen oxidises further; an excess of halide takes up the halogen formed.
        if (a.Excess || b.Excess)
            return Uncovered;
        return TPairResult{TOutcome::Reaction,
                           {Of(halogen->Halide), {std::string(other->Element), 0}},
                           TStepKind::Displacement};
    }
    return std::nullopt;
}

std::optional<TPairResult> Precipitation(const TUnit& cation, const TUnit& anion) {
    if (!IsCation(cation) || !IsAnion(anion))
        return std::nullopt;
    if (IsHydrogenIon(cation))
        return StrongAcidOf(AsIon(anion.Species)) ? None : Uncovered;
    switch (SolubilityOf(AsIon(cation.Species), AsIon(anion.Species))) {
    case TSolubility::Soluble:
        return None;
    case TSolubility::Uncovered:
        return Uncovered;
    case TSolubility::Insoluble:
        break;
    }
    // An excess of a reagent may take the precipitate up again as a complex ion.
    if (cation.Excess || anion.Excess)
        return Uncovered;
    return TPairResult{TOutcome::Reaction,
                       {{SaltFormula(AsIon(cation.Species), AsIon(anion.Species)), 0}},
                       TStepKind::Precipitation};
}

// Pairs known to leave each other alone.
bool Inert(const TUnit& a, const TUnit& b) {
    if (a.Kind == TUnitKind::Ion && b.Kind == TUnitKind::Ion)
        return (a.Species.Charge > 0) == (b.Species.Charge > 0);
    if (b.Kind != TUnitKind::Ion)
        return false;
    TIon ion = AsIon(b.Species);
    // A solid meets an anion that would make no salt of its cation less soluble than itself,
    // and a cation that is no part of any reaction.
    if (a.Kind == TUnitKind::Solid)
        return IsCation(b) ? IsAlkaliCation(ion)
                           : StrongAcidOf(ion) && ion != a.Anion &&
                                 SolubilityOf(a.Cation, ion) == TSolubility::Soluble;
    // A weak acid leaves alone the strong acids' anions, the hydrogen ion and the cations whose
    // salt with its anion dissolves.
    if (a.Kind == TUnitKind::Molecule && DonorOf(a)) {
        if (IsAnion(b))
            return StrongAcidOf(ion) != nullptr;
        return IsHydrogenIon(b) ||
               SolubilityOf(ion, AsIon(DonorOf(a)->Products.front())) == TSolubility::Soluble;
    }
    // A weak base gives some hydroxide: it leaves alone the cations whose hydroxide dissolves.
    if (a.Kind == TUnitKind::Molecule && AcceptorOf(a))
        return IsAnion(b) || SolubilityOf(ion, Water.Base) == TSolubility::Soluble;
    return false;
}

// What two species of different reactants do together.
TPairResult Pair(const TUnit& a, const TUnit& b, bool oxidizingAcid) {
    bool none = false;
    for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (std::optional<TPairResult> result :
             {AcidBase(*x, *y), Displacement(*x, *y, oxidizingAcid), Precipitation(*x, *y)}) {
            if (result && result->Outcome != TOutcome::None)
                return *result;
            none = none || result.has_value();
        }
        none = none || Inert(*x, *y);
    }
    return none ? None : Uncovered;
}

// Whether the unit is the species or, a solid, holds it as its cation or anion.
bool Holds(const TUnit& unit, const TIon& species) {
    return Is(unit, species) ||
           (unit.Kind == TUnitKind::Solid && (unit.Cation == species || unit.Anion == species));
}

// An oxidising species with one it oxidises: a redox reaction the tables do not cover.
bool MeetsReducer(const std::vector<TUnit>& units, bool heated) {
    bool acid = std::any_of(units.begin(), units.end(), IsHydrogenIon);
    for (const TOxidizer& oxidizer : Oxidizers()) {
        if ((oxidizer.InAcid && !acid) || (oxidizer.WhenHeated && !heated))
            continue;
        if (std::none_of(units.begin(), units.end(),
                         [&](const TUnit& u) { return Holds(u, oxidizer.Species); }))
            continue;
        for (const TUnit& u : units)
            if ((u.Kind == TUnitKind::Metal && oxidizer.OxidizesMetals) ||
                (u.Kind != TUnitKind::Metal && !Holds(u, oxidizer.Species) &&
                 std::any_of(oxidizer.Oxidizes.begin(), oxidizer.Oxidizes.end(),
                             [&](const TIon& reducer) { return Holds(u, reducer); })))
                return true;
    }
    return false;
}

struct TStep {
    std::size_t A, B;
    TPairResult Result;
};

TUnit FormedUnit(const TSpecies& s, std::size_t reactant) {
    return {s, s.Charge != 0 ? TUnitKind::Ion : TUnitKind::Molecule, reactant, false, {}, {}};
}

// Products that may meet what is left in the solution: ions, and the weak acids and bases.
bool StaysInSolution(const TSpecies& species) {
    TUnit unit = FormedUnit(species, 0);
    return unit.Kind == TUnitKind::Ion || DonorOf(unit) || AcceptorOf(unit);
}

bool IsGas(const TSpecies& species) {
    if (species == TSpecies{"H2", 0})
        return true;
    return std::any_of(GasDecompositions().begin(), GasDecompositions().end(),
                       [&](const TGasDecomposition& d) {
                           return d.Products[0].Formula != "H2O" && Of(d.Products[0]) == species;
                       });
}

// Why a neutral product is written as it is.
std::string_view ProductReason(const TSpecies& species, const std::vector<TStep>& steps) {
    if (species == Of(Water.Acid))
        return WaterReason;
    if (IsGas(species))
        return GasReason;
    TUnit unit = FormedUnit(species, 0);
    if (DonorOf(unit))
        return WeakAcidReason;
    if (AcceptorOf(unit))
        return WeakBaseReason;
    for (const TStep& step : steps)
        if (step.Result.Kind == TStepKind::Displacement && Contains(step.Result.Products, species))
            return MetalOf(species.Formula) ? DepositedReason : SetFreeReason;
    return PrecipitateReason;
}

std::int32_t TypeOf(const std::vector<TStep>& steps, const std::vector<TUnit>& units) {
    bool gas = false, oxide = false, displacement = false, proton = false;
    for (const TStep& step : steps) {
        const TPairResult& r = step.Result;
        // Ammonia set free from an ammonium salt by a hydroxide is filed with the gases.
        bool ammonia =
            Contains(r.Products, TSpecies{"NH3", 0}) &&
            (units[step.A].Species == TSpecies{"NH4", 1} || units[step.B].Species == TSpecies{"NH4", 1});
        gas = gas || ammonia || std::any_of(r.Products.begin(), r.Products.end(), IsGas);
        oxide = oxide || (r.Kind == TStepKind::ProtonTransfer &&
                          (units[step.A].Anion == TIon{"O", -2} || units[step.B].Anion == TIon{"O", -2}));
        displacement = displacement || r.Kind == TStepKind::Displacement;
        proton = proton || r.Kind == TStepKind::ProtonTransfer;
    }
    if (displacement)
        return rtRedox;
    if (gas || oxide)
        return rtMiscellaneous;
    return proton ? rtAcidBase : rtPrecipitation;
}

TDerivation Declined() { return {}; }

TDerivation Derive(const TQuestion& question) {
    // Two reactants: with more, the order in which they meet matters.
    if (question.Reactants.size() != 2)
        return Declined();
    std::vector<TQuestionReactant> reactants = question.Reactants;
    // A reactant that is a drop or a little leaves the other in excess.
    for (std::size_t i = 0; i < 2; ++i)
        if (reactants[i].Amount == TAmount::Limiting) {
            if (question.Reactants[1 - i].Amount != TAmount::Unstated)
                return Declined();
            reactants[1 - i].Amount = TAmount::Excess;
            reactants[i].Amount = TAmount::Unstated;
        }
    if (reactants[0].Amount == TAmount::Excess && reactants[1].Amount == TAmount::Excess)
        return Declined();

    TDerivation derivation;
    std::vector<TUnit> units;
    for (std::size_t i = 0; i < reactants.size(); ++i) {
        std::optional<TReactantUnits> more = UnitsOf(reactants[i], i);
        if (!more)
            return Declined();
        units.insert(units.end(), more->Units.begin(), more->Units.end());
        derivation.Treatments.push_back(more->Treatment);
        derivation.Molecular.Reactants.push_back({more->Treatment.Substance, 0});
    }
    // A name given in a note must be the name of the substance the tables know by that formula.
    for (const TNamedFormula& named : question.Names) {
        std::string formula = TableFormula(named.Formula);
        if (!Find(SubstanceNames(),
                  [&](const TSubstanceName& n) { return n.Formula == formula && n.Name == named.Name; }))
            return Declined();
    }
    if (MeetsReducer(units, question.Heated))
        return Declined();
    bool oxidizingAcid = std::any_of(units.begin(), units.end(), IsHydrogenIon) &&
                         std::any_of(units.begin(), units.end(), [](const TUnit& u) {
                             const TStrongAcid* strong =
                                 IsAnion(u) ? StrongAcidOf(AsIon(u.Species)) : nullptr;
                             return strong && strong->Oxidizing;
                         });

    std::vector<TStep> steps;
    std::vector<bool> used(units.size(), false);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (units[i].Reactant == units[j].Reactant) {
                // A salt whose own ions take protons from each other ((NH4)2CO3) is not in the
                // solution as written.
                for (auto [x, y] : {std::pair{&units[i], &units[j]}, std::pair{&units[j], &units[i]}})
                    if (std::optional<TPairResult> r = AcidBase(*x, *y); r && r->Outcome != TOutcome::None)
                        return Declined();
                continue;
            }
            TPairResult result = Pair(units[i], units[j], oxidizingAcid);
            if (result.Outcome == TOutcome::Uncovered)
                return Declined();
            if (result.Outcome == TOutcome::None)
                continue;
            // A species taking part in two reactions at once: which wins is not in the tables.
            if (used[i] || used[j])
                return Declined();
            used[i] = used[j] = true;
            steps.push_back({i, j, result});
        }
    if (steps.empty()) {
        // Heat may drive off water or a gas that the tables do not follow, and a metal that
        // water corrodes does not stand unchanged even where it displaces nothing.
        if (question.Heated || std::any_of(units.begin(), units.end(), [](const TUnit& u) {
                return u.Kind == TUnitKind::Metal && MetalOf(u.Species.Formula)->CorrodesInWater;
            }))
            return Declined();
        derivation.Verdict = TVerdict::NoReaction;
        return derivation;
    }
    // Heat changes solubilities and what metals and halogens do; a proton's transfer it only
    // hastens, driving off any gas.
    if (question.Heated && std::any_of(steps.begin(), steps.end(), [](const TStep& s) {
            return s.Result.Kind != TStepKind::ProtonTransfer;
        }))
        return Declined();

    std::vector<TSpecies> consumed, left, formed;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Append(derivation.Complete.Reactants, {units[i].Species});
        Append(used[i] ? consumed : left, {units[i].Species});
    }
    for (const TStep& step : steps)
        Append(formed, step.Result.Products);
    for (const TSpecies& s : left)
        if (Contains(consumed, s) || Contains(formed, s))
            return Declined();

    // What forms must not go on to react with what is left or with each other.
    std::vector<TUnit> after;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!used[i])
            after.push_back(units[i]);
    std::size_t firstFormed = after.size();
    for (const TSpecies& s : formed)
        if (StaysInSolution(s))
            after.push_back(FormedUnit(s, reactants.size()));
    for (std::size_t i = firstFormed; i < after.size(); ++i)
        for (std::size_t j = 0; j < after.size(); ++j)
            if (j != i && (j < firstFormed || j > i) &&
                Pair(after[i], after[j], oxidizingAcid).Outcome != TOutcome::None)
                return Declined();
    std::vector<TUnit> all = units;
    for (const TSpecies& s : formed)
        all.push_back(FormedUnit(s, reactants.size()));
    if (MeetsReducer(all, question.Heated))
        return Declined();

    derivation.Complete.Products = formed;
    Append(derivation.Complete.Products, left);
    derivation.Spectators = left;
    // The spectator ions are those on both sides.
    for (const auto& [from, to] : {std::pair{&derivation.Complete.Reactants, &derivation.Net.Reactants},
                                   std::pair{&derivation.Complete.Products, &derivation.Net.Products}})
        std::copy_if(from->begin(), from->end(), std::back_inserter(*to),
                     [&](const TSpecies& s) { return !Contains(left, s); });

    // The answer must be one the program can hold, and sound.
    TReaction record;
    if (!ParseEquation(Notation(derivation.Net), record).empty() || !Balance(derivation.Net).Sound())
        return Declined();

    // The molecular equation: each neutral product as it is, the ions left paired as one salt.
    std::vector<TSpecies> cations, anions;
    for (const TSpecies& s : derivation.Complete.Products) {
        if (s.Charge == 0) {
            derivation.Molecular.Products.push_back(s);
            derivation.Treatments.push_back({s.Formula, true, {s}, std::string(ProductReason(s, steps))});
        }
        Append(s.Charge > 0 ? cations : anions, s.Charge != 0 ? std::vector{s} : std::vector<TSpecies>{});
    }
    if (cations.size() == 1 && anions.size() == 1) {
        std::string salt = SaltFormula(AsIon(cations[0]), AsIon(anions[0]));
        derivation.Molecular.Products.push_back({salt, 0});
        derivation.Treatments.push_back({salt, true, {cations[0], anions[0]}, std::string(IonsReason)});
    } else if (!cations.empty() || !anions.empty()) {
        derivation.Molecular.Products.clear();
        std::erase_if(derivation.Treatments, [](const TTreatment& t) { return t.Product; });
    }
    derivation.Type = TypeOf(steps, units);
    derivation.Verdict = TVerdict::Reaction;
    return derivation;
}

} // namespace

TDerivation Derive(std::string_view question) {
    std::optional<TQuestion> parsed = ParseQuestion(question);
    return parsed ? Derive(*parsed) : Declined();
}
