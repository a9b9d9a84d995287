#include "assistant/derivation_steps.h"

#include "assistant/balance.h"
#include "assistant/chemistry_tables.h"
#include "assistant/in_water.h"
#include "library/reaction.h"
#include "library/text_format.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace {

constexpr std::string_view IonsReason = "a soluble ionic compound, a strong electrolyte: written as its ions";
constexpr std::string_view StrongBaseReason =
    "a strong base, ionised completely in water: written as its ions";
constexpr std::string_view ModeratelySolubleReason =
    "a moderately soluble salt, a strong electrolyte in solution: written as its ions";
constexpr std::string_view StrongAcidReason =
    "a strong acid, ionised completely in water: written as its ions";
constexpr std::string_view WeakAcidReason = "a weak acid, mostly not ionised in water: written as a molecule";
constexpr std::string_view WeakBaseReason = "a weak base, mostly not ionised in water: written as a molecule";
constexpr std::string_view SolidReason = "insoluble in water: written as the solid";
constexpr std::string_view BasicOxideReason =
    "a basic oxide, which reacts with water rather than dissolving as ions: written as the solid";
constexpr std::string_view PrecipitateReason = "insoluble in water, it precipitates: written as the solid";
constexpr std::string_view MetalReason = "a metal: written as the element";
constexpr std::string_view ElementReason = "an element: written as its molecule";
constexpr std::string_view WaterReason = "water, a weak electrolyte: written as a molecule";
constexpr std::string_view DepositedReason = "a metal set free: written as the element";
constexpr std::string_view SetFreeReason = "an element set free: written as its molecule";
constexpr std::string_view GasReason = "a gas that leaves the solution: written as a molecule";
constexpr std::string_view AnhydrideReason = "an acidic oxide, a molecular gas: written as a molecule";

// The units of one reactant: its place among the reactants, whether it is in excess, and its
// moles as the question states them (0 where it does not).
struct TUnitMaker {
    std::size_t Reactant = 0;
    bool Excess = false;
    long long Moles = 0;

    // count: of the species in one formula of the reactant.
    TUnit operator()(TSpecies species, TUnitKind kind, int count = 1) const {
        return TUnit{std::move(species), kind, Reactant, Excess, {}, {}, {}, Moles * count};
    }
};

// The units, written as they are, and why.
std::optional<TReactantUnits> Treated(const std::string& formula, std::vector<TUnit> units,
                                      std::string_view reason, const std::string& state) {
    TReactantUnits r{std::move(units), {formula, false, {}, std::string(reason), state}};
    for (const TUnit& u : r.Units)
        r.Treatment.Written.push_back(u.Species);
    return r;
}

// Why a dissolved salt is written as its ions.
std::string_view DissolvedReason(const TIon& cation, const TIon& anion) {
    if (!DissolvesAsWritten(cation, anion))
        return IonsReason;
    return anion == Water.Base ? StrongBaseReason : ModeratelySolubleReason;
}

// A salt as its ions where it dissolves, as the solid where it does not; nothing where the tables
// know no such salt.
std::optional<TReactantUnits> SaltUnits(const std::string& formula, const std::string& state,
                                        const TUnitMaker& unit) {
    const std::optional<std::pair<TIon, TIon>> salt = SaltIons(formula);
    if (!salt)
        return std::nullopt;
    auto [cation, anion] = *salt;
    // A salt the tables call slightly soluble, or one that water hydrolyses, decomposes or
    // turns by redox into something else, is neither dissolved ions nor a plain solid.
    TSolubility solubility = SolubilityOf(cation, anion);
    const int g = std::gcd(cation.Charge, -anion.Charge);
    if (state == "aq" && (solubility == TSolubility::Soluble || DissolvesAsWritten(cation, anion))) {
        std::vector<TUnit> ions{unit(SpeciesOf(cation), TUnitKind::Ion, -anion.Charge / g),
                                unit(SpeciesOf(anion), TUnitKind::Ion, cation.Charge / g)};
        ions[0].Partner = anion;
        ions[1].Partner = cation;
        return Treated(formula, std::move(ions), DissolvedReason(cation, anion), state);
    }
    const bool basicOxide = IsBasicOxide(cation, anion);
    if (state == "s" && (solubility == TSolubility::Insoluble || basicOxide)) {
        TUnit solid = unit({formula, 0}, TUnitKind::Solid);
        solid.Cation = cation;
        solid.Anion = anion;
        return Treated(formula, {solid}, basicOxide ? BasicOxideReason : SolidReason, state);
    }
    return std::nullopt;
}

// How a neutral product is written, why, and its state; a halogen set free stays dissolved.
TTreatment ProductTreatment(const TSpecies& species, const std::vector<TReactionStep>& steps) {
    auto treated = [&](std::string_view reason, const char* state) {
        return TTreatment{species.Formula, true, {species}, std::string(reason), state};
    };
    if (species == SpeciesOf(Water.Acid))
        return treated(WaterReason, "l");
    if (IsGas(species))
        return treated(GasReason, "g");
    if (GivesProton(species))
        return treated(WeakAcidReason, "aq");
    if (TakesProton(species))
        return treated(WeakBaseReason, "aq");
    for (const TReactionStep& step : steps)
        if (step.Result.Kind == TStepKind::Displacement && Holds(step.Result.Products, species))
            return MetalOf(species.Formula) ? treated(DepositedReason, "s") : treated(SetFreeReason, "aq");
    return treated(PrecipitateReason, "s");
}

// The ion a displacing metal forms where the metal is left over: whatever would oxidise that ion
// further, the metal takes back (Sn + Sn^4+ -> 2 Sn^2+).
bool KeptLowByMetal(const TSpecies& species, const std::vector<TUnit>& units, const TPairing& pairing) {
    return std::any_of(pairing.Steps.begin(), pairing.Steps.end(), [&](const TReactionStep& step) {
        const bool aIsMetal = units[step.A].Kind == TUnitKind::Metal;
        const TUnit& metal = aIsMetal ? units[step.A] : units[step.B];
        const TUnit& other = aIsMetal ? units[step.B] : units[step.A];
        return step.Result.Kind == TStepKind::Displacement && metal.Kind == TUnitKind::Metal &&
               !other.Excess && step.Result.Products.front() == species;
    });
}

// The cation and the anion of a precipitation step.
std::pair<TIon, TIon> PrecipitateIons(const TReactionStep& step, const std::vector<TUnit>& units) {
    const TIon a = IonOf(units[step.A].Species);
    const TIon b = IonOf(units[step.B].Species);
    return a.Charge > 0 ? std::pair{a, b} : std::pair{b, a};
}

// Two products of one displacement, which it leaves side by side (Ca^2+ and OH- from calcium and
// water). The products of a proton's transfer may still meet (Mg^2+ and F- from Mg(OH)2 and HF).
bool FormedTogether(const TUnit& a, const TUnit& b, const TPairing& pairing) {
    return std::any_of(pairing.Steps.begin(), pairing.Steps.end(), [&](const TReactionStep& step) {
        return step.Result.Kind == TStepKind::Displacement && Holds(step.Result.Products, a.Species) &&
               Holds(step.Result.Products, b.Species);
    });
}

} // namespace

bool ReactWithEachOther(const TUnit& a, const TUnit& b) {
    if (WrittenAsIons(IonOf(a.Species), IonOf(b.Species)) ||
        WrittenAsIons(IonOf(b.Species), IonOf(a.Species)))
        return false;
    for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (std::optional<TPairResult> r = AcidBase(*x, *y); r && r->Outcome != TOutcome::None)
            return true;
    return false;
}

std::optional<std::vector<TQuestionReactant>> WithAmounts(const TQuestion& question) {
    if (question.Reactants.size() != 2)
        return std::nullopt;
    std::vector<TQuestionReactant> reactants = question.Reactants;
    for (std::size_t i = 0; i < 2; ++i)
        if (reactants[i].Amount == TAmount::Limiting) {
            if (question.Reactants[1 - i].Amount != TAmount::Unstated)
                return std::nullopt;
            reactants[1 - i].Amount = TAmount::Excess;
            reactants[i].Amount = TAmount::Unstated;
        }
    if (reactants[0].Amount == TAmount::Excess && reactants[1].Amount == TAmount::Excess)
        return std::nullopt;
    // A coefficient written, or equal amounts, state the moles of both: 1 where none is written.
    const bool stated =
        question.EqualAmounts || std::any_of(reactants.begin(), reactants.end(),
                                             [](const TQuestionReactant& r) { return r.Coefficient > 0; });
    for (TQuestionReactant& r : reactants)
        r.Coefficient = stated ? std::max(r.Coefficient, 1u) : 0;
    return reactants;
}

std::string TableFormula(std::string formula) {
    for (const TOtherFormula& other : OtherFormulas())
        if (formula == other.Written)
            return std::string(other.Formula);
    for (const TOtherFormula& other : OtherIonFormulas())
        if (std::size_t at = formula.find(other.Written); at != std::string::npos)
            formula.replace(at, other.Written.size(), other.Formula);
    return formula;
}

std::optional<TReactantUnits> UnitsOf(const TQuestionReactant& reactant, std::size_t index) {
    if (reactant.Concentrated)
        return std::nullopt;
    const std::string formula = TableFormula(reactant.Formula);
    const TUnitMaker unit{index, reactant.Amount == TAmount::Excess, reactant.Coefficient};
    // A substance that is one unit, in the states the tables know it in.
    auto single = [&](bool inState, TUnitKind kind, std::string_view reason) {
        return inState ? Treated(formula, {unit({formula, 0}, kind)}, reason, reactant.State) : std::nullopt;
    };
    bool dissolved = reactant.State == "aq";
    if (MetalOf(formula))
        return single(reactant.State == "s", TUnitKind::Metal, MetalReason);
    if (std::any_of(Halogens().begin(), Halogens().end(),
                    [&](const THalogen& halogen) { return formula == halogen.Element; }))
        return single(reactant.State != "s", TUnitKind::Molecule, ElementReason);
    if (PairWithAcid(WeakAcids(), {formula, 0}) || PairWithAcid(PolyproticAcids(), {formula, 0}))
        return single(dissolved, TUnitKind::Molecule, WeakAcidReason);
    if (PairWithBase(WeakBases(), {formula, 0}))
        return single(dissolved || (reactant.State == "g" && IsGasBase(formula)), TUnitKind::Molecule,
                      WeakBaseReason);
    if (std::any_of(ProtonLadders().begin(), ProtonLadders().end(),
                    [&](const TProtonLadder& ladder) { return formula == ladder.Anhydride; }))
        return single(dissolved || reactant.State == "g", TUnitKind::Molecule, AnhydrideReason);
    if (formula == Water.Acid.Formula)
        return single(reactant.State == "l", TUnitKind::Molecule, WaterReason);
    for (const TStrongAcid& acid : StrongAcids())
        if (formula == SaltFormula({"H", 1}, acid.Anion))
            return dissolved ? Treated(formula,
                                       {unit({"H", 1}, TUnitKind::Ion, -acid.Anion.Charge),
                                        unit(SpeciesOf(acid.Anion), TUnitKind::Ion)},
                                       StrongAcidReason, reactant.State)
                             : std::nullopt;
    return SaltUnits(formula, reactant.State, unit);
}

std::optional<std::vector<TUnit>> AllUnits(const std::vector<TQuestionReactant>& reactants,
                                           TDerivation& derivation) {
    std::vector<TUnit> units;
    for (std::size_t i = 0; i < reactants.size(); ++i) {
        std::optional<TReactantUnits> more = UnitsOf(reactants[i], i);
        if (!more)
            return std::nullopt;
        units.insert(units.end(), more->Units.begin(), more->Units.end());
        derivation.Treatments.push_back(more->Treatment);
        derivation.Molecular.Reactants.push_back({more->Treatment.Substance, 0});
    }
    return units;
}

bool NamesAgree(const std::vector<TNamedFormula>& names) {
    return std::all_of(names.begin(), names.end(), [](const TNamedFormula& named) {
        std::string formula = TableFormula(named.Formula);
        return std::any_of(SubstanceNames().begin(), SubstanceNames().end(), [&](const TSubstanceName& n) {
            return n.Formula == formula && n.Name == named.Name;
        });
    });
}

bool HasOxidizingAcid(const std::vector<TUnit>& units) {
    return std::any_of(units.begin(), units.end(), IsHydrogenIon) &&
           std::any_of(units.begin(), units.end(), [](const TUnit& u) {
               const TStrongAcid* strong = IsAnion(u) ? StrongAcidOf(IonOf(u.Species)) : nullptr;
               return strong && strong->Oxidizing;
           });
}

std::optional<TPairing> PairUnits(const std::vector<TUnit>& units, bool oxidizingAcid) {
    TPairing pairing{{}, std::vector<bool>(units.size(), false)};
    for (std::size_t i = 0; i < units.size(); ++i)
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (units[i].Reactant == units[j].Reactant) {
                if (ReactWithEachOther(units[i], units[j]))
                    return std::nullopt;
                continue;
            }
            TPairResult result = Pair(units[i], units[j], oxidizingAcid);
            if (result.Outcome == TOutcome::Uncovered)
                return std::nullopt;
            if (result.Outcome == TOutcome::None)
                continue;
            // A species taking part in two reactions at once: which wins is not in the tables.
            if (pairing.Used[i] || pairing.Used[j])
                return std::nullopt;
            pairing.Used[i] = pairing.Used[j] = true;
            pairing.Steps.push_back({i, j, result});
        }
    return pairing;
}

bool StandsUnchanged(const std::vector<TUnit>& units, bool heated) {
    // Heat may drive off water or a gas that the tables do not follow, and a basic oxide or an
    // anhydride takes up the water itself.
    return !heated && std::none_of(units.begin(), units.end(), ReactsWithWater);
}

bool HeatLeavesAlone(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units, bool heated) {
    // Heat changes most solubilities and what metals and halogens do.
    return !heated || std::all_of(steps.begin(), steps.end(), [&](const TReactionStep& s) {
        if (s.Result.Kind != TStepKind::Precipitation)
            return s.Result.Kind == TStepKind::ProtonTransfer;
        auto [cation, anion] = PrecipitateIons(s, units);
        return HeatLeavesPrecipitate(cation, anion);
    });
}

bool ColourAgrees(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units,
                  std::string_view colour) {
    bool precipitate = false;
    for (const TReactionStep& s : steps) {
        if (s.Result.Kind != TStepKind::Precipitation)
            continue;
        auto [cation, anion] = PrecipitateIons(s, units);
        if (!HasColour(cation, anion, colour))
            return false;
        precipitate = true;
    }
    return precipitate;
}

std::optional<TLeftAndFormed> LeftAndFormed(const std::vector<TUnit>& units, const TPairing& pairing) {
    TLeftAndFormed species;
    std::vector<TSpecies> consumed;
    for (std::size_t i = 0; i < units.size(); ++i)
        AppendNew(pairing.Used[i] ? consumed : species.Left, {units[i].Species});
    for (const TReactionStep& step : pairing.Steps)
        AppendNew(species.Formed, step.Result.Products);
    for (const TSpecies& s : species.Left)
        if (Holds(consumed, s) || Holds(species.Formed, s))
            return std::nullopt;
    return species;
}

bool ReactsFurther(const std::vector<TUnit>& units, const TPairing& pairing,
                   const std::vector<TSpecies>& formed, bool oxidizingAcid, bool heated) {
    std::vector<TUnit> after;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!pairing.Used[i])
            after.push_back(units[i]);
    std::size_t firstFormed = after.size();
    for (const TSpecies& s : formed)
        if (StaysInSolution(s))
            after.push_back(FormedUnit(s));
    for (std::size_t i = firstFormed; i < after.size(); ++i)
        for (std::size_t j = 0; j < after.size(); ++j)
            if (j != i && (j < firstFormed || j > i) &&
                !(j > i && FormedTogether(after[i], after[j], pairing)) &&
                Pair(after[i], after[j], oxidizingAcid).Outcome != TOutcome::None)
                return true;
    std::vector<TUnit> all = units;
    for (const TSpecies& s : formed)
        if (!KeptLowByMetal(s, units, pairing))
            all.push_back(FormedUnit(s));
    return MeetsReducer(all, heated);
}

void WriteIonic(const std::vector<TUnit>& units, const TLeftAndFormed& species, TDerivation& derivation) {
    for (const TUnit& unit : units)
        AppendNew(derivation.Complete.Reactants, {unit.Species});
    derivation.Complete.Products = species.Formed;
    AppendNew(derivation.Complete.Products, species.Left);
    derivation.Spectators = species.Left;
    // The spectator ions are those on both sides.
    for (const auto& [from, to] : {std::pair{&derivation.Complete.Reactants, &derivation.Net.Reactants},
                                   std::pair{&derivation.Complete.Products, &derivation.Net.Products}})
        std::copy_if(from->begin(), from->end(), std::back_inserter(*to),
                     [&](const TSpecies& s) { return !Holds(species.Left, s); });
}

bool Holdable(const TSpeciesEquation& net) {
    TReaction record;
    return ParseEquation(Notation(net), record).empty() && Balance(net).Sound();
}

void WriteMolecular(const std::vector<TReactionStep>& steps, TDerivation& derivation) {
    std::vector<TSpecies> cations, anions;
    for (const TSpecies& s : derivation.Complete.Products) {
        if (s.Charge == 0) {
            derivation.Molecular.Products.push_back(s);
            derivation.Treatments.push_back(ProductTreatment(s, steps));
        }
        AppendNew(s.Charge > 0 ? cations : anions, s.Charge != 0 ? std::vector{s} : std::vector<TSpecies>{});
    }
    if (cations.size() == 1 && anions.size() == 1) {
        std::string salt = SaltFormula(IonOf(cations[0]), IonOf(anions[0]));
        derivation.Molecular.Products.push_back({salt, 0});
        derivation.Treatments.push_back({salt,
                                         true,
                                         {cations[0], anions[0]},
                                         std::string(DissolvedReason(IonOf(cations[0]), IonOf(anions[0]))),
                                         "aq"});
    } else if (!cations.empty() || !anions.empty()) {
        derivation.Molecular.Products.clear();
        std::erase_if(derivation.Treatments, [](const TTreatment& t) { return t.Product; });
    }
}
