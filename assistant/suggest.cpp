#include "assistant/suggest.h"

#include "assistant/balance.h"
#include "assistant/chemistry_tables.h"
#include "assistant/question.h"
#include "library/text_format.h"

#include <algorithm>
#include <numeric>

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

struct TPairResult {
    TOutcome Outcome = TOutcome::Uncovered;
    std::vector<TSpecies> Products;
};

const TPairResult None{TOutcome::None, {}};
const TPairResult Uncovered{TOutcome::Uncovered, {}};

TSpecies Of(const TIon& ion) { return {std::string(ion.Formula), ion.Charge}; }
bool Is(const TUnit& unit, const TIon& ion) { return unit.Species == Of(ion); }
bool IsCation(const TUnit& unit) { return unit.Kind == TUnitKind::Ion && unit.Species.Charge > 0; }
bool IsAnion(const TUnit& unit) { return unit.Kind == TUnitKind::Ion && unit.Species.Charge < 0; }
bool IsHydrogenIon(const TUnit& unit) { return Is(unit, {"H", 1}); }

TIon AsIon(const TSpecies& species) { return {species.Formula, species.Charge}; }

bool IsBareElement(std::string_view formula) {
    return formula.size() == 1 || (formula.size() == 2 && formula[1] >= 'a' && formula[1] <= 'z');
}

// The neutral salt of two ions, written as chemists do: "Ca3(PO4)2", "Hg2Cl2", "(NH4)2SO4".
std::string SaltFormula(const TIon& cation, const TIon& anion) {
    int g = std::gcd(cation.Charge, -anion.Charge);
    auto part = [](const TIon& ion, int count) {
        std::string text(ion.Formula);
        if (count == 1)
            return text;
        return (IsBareElement(text) ? text : "(" + text + ")") + std::to_string(count);
    };
    return part(cation, -anion.Charge / g) + part(anion, cation.Charge / g);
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

// A question's reactant as the species it brings into the solution; nothing when the tables do
// not know it in that state.
std::optional<std::vector<TUnit>> UnitsOf(const TQuestionReactant& reactant, std::size_t index) {
    if (reactant.Concentrated)
        return std::nullopt;
    auto unit = [&](TSpecies species, TUnitKind kind) {
        return TUnit{std::move(species), kind, index, reactant.Excess, {}, {}};
    };
    const std::string& formula = reactant.Formula;
    bool dissolved = reactant.State == "aq";
    if (MetalOf(formula))
        return reactant.State == "s" ? std::optional(std::vector{unit({formula, 0}, TUnitKind::Metal)})
                                     : std::nullopt;
    for (const THalogen& halogen : Halogens())
        if (formula == halogen.Element)
            return std::vector{unit({formula, 0}, TUnitKind::Molecule)};
    for (auto table : {WeakAcids(), PolyproticAcids()})
        if (PairWithAcid(table, {formula, 0}))
            return dissolved ? std::optional(std::vector{unit({formula, 0}, TUnitKind::Molecule)})
                             : std::nullopt;
    if (PairWithBase(WeakBases(), {formula, 0}))
        return dissolved ? std::optional(std::vector{unit({formula, 0}, TUnitKind::Molecule)}) : std::nullopt;
    for (const TStrongAcid& acid : StrongAcids())
        if (formula == SaltFormula({"H", 1}, acid.Anion))
            return dissolved ? std::optional(std::vector{unit({"H", 1}, TUnitKind::Ion),
                                                         unit(Of(acid.Anion), TUnitKind::Ion)})
                             : std::nullopt;
    std::vector<std::pair<TIon, TIon>> salts;
    for (const TIon& cation : Cations())
        for (const TIon& anion : Anions())
            if (formula == SaltFormula(cation, anion))
                salts.emplace_back(cation, anion);
    if (salts.size() != 1)
        return std::nullopt;
    auto [cation, anion] = salts[0];
    TSolubility solubility = SolubilityOf(cation, anion);
    if (dissolved && solubility != TSolubility::Insoluble)
        return std::vector{unit(Of(cation), TUnitKind::Ion), unit(Of(anion), TUnitKind::Ion)};
    if (reactant.State == "s" && solubility == TSolubility::Insoluble) {
        TUnit solid = unit({formula, 0}, TUnitKind::Solid);
        solid.Cation = cation;
        solid.Anion = anion;
        return std::vector{solid};
    }
    return std::nullopt;
}

void Append(std::vector<TSpecies>& to, const std::vector<TSpecies>& species) {
    for (const TSpecies& s : species)
        if (std::find(to.begin(), to.end(), s) == to.end())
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

enum class TAcceptorKind { Plain, Hydroxide, Gas, Solid };

struct TAcceptor {
    TAcceptorKind Kind = TAcceptorKind::Plain;
    double PKa = 0;
    bool Dibasic = false;
    std::vector<TSpecies> Products;
};

std::optional<TAcceptor> AcceptorOf(const TUnit& unit) {
    TSpecies water = Of(Water.Acid);
    if (unit.Kind == TUnitKind::Solid) {
        if (unit.Anion == Water.Base || unit.Anion == TIon{"O", -2})
            return TAcceptor{TAcceptorKind::Solid, Water.PKa, false, {Of(unit.Cation), water}};
        for (const TGasFormer& gas : GasFormers())
            if (unit.Anion == gas.Base && gas.SolidsDissolve) {
                std::vector<TSpecies> products{Of(unit.Cation)};
                Append(products, GasProducts(gas.Acid));
                return TAcceptor{TAcceptorKind::Solid, gas.PKa, false, products};
            }
        return std::nullopt;
    }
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
    TPairResult reaction{TOutcome::Reaction, donor->Products};
    Append(reaction.Products, acceptor->Products);
    // An acid with several protons gives them all only to a strong base in excess.
    if (donor->Polyprotic)
        return acceptor->Kind == TAcceptorKind::Hydroxide && acceptorUnit.Excess ? reaction : Uncovered;
    if (acceptor->Dibasic && acceptorUnit.Excess)
        return Uncovered;
    if (donor->Strong)
        return reaction;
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
        auto series = ActivitySeries();
        if (metal->ReactsWithWater || !IsCation(b))
            return IsAnion(b) && !Is(b, Water.Base) ? None : Uncovered;
        if (IsHydrogenIon(b) && oxidizingAcid)
            return Uncovered;
        const TMetal* other = Find(series, [&](const TMetal& m) { return Is(b, m.Ion); });
        if (!other)
            return Uncovered;
        if (metal->Potential >= other->Potential)
            return None;
        if (other->Potential - metal->Potential < DisplacementVolts)
            return Uncovered;
        if (other->Potential > metal->FurtherPotential)
            return Uncovered;
        return TPairResult{TOutcome::Reaction, {Of(metal->Ion), {std::string(other->Element), 0}}};
    }
    if (const THalogen* halogen = HalogenOf(a)) {
        if (IsCation(b))
            return IsRedoxInertCation(AsIon(b.Species)) ? None : Uncovered;
        if (!IsAnion(b))
            return Uncovered;
        const THalogen* other = Find(Halogens(), [&](const THalogen& h) { return Is(b, h.Halide); });
        if (!other)
            return StrongAcidOf(AsIon(b.Species)) ? None : Uncovered;
        if (halogen >= other)
            return None;
        // An excess of halogen oxidises further; an excess of halide takes up the halogen formed.
        if (a.Excess || b.Excess)
            return Uncovered;
        return TPairResult{TOutcome::Reaction, {Of(halogen->Halide), {std::string(other->Element), 0}}};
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
    return TPairResult{TOutcome::Reaction, {{SaltFormula(AsIon(cation.Species), AsIon(anion.Species)), 0}}};
}

// Pairs known to leave each other alone.
bool Inert(const TUnit& a, const TUnit& b) {
    if (a.Kind == TUnitKind::Ion && b.Kind == TUnitKind::Ion)
        return (a.Species.Charge > 0) == (b.Species.Charge > 0);
    if (b.Kind != TUnitKind::Ion)
        return false;
    bool spectator = IsAlkaliCation(AsIon(b.Species)) || StrongAcidOf(AsIon(b.Species));
    if (a.Kind == TUnitKind::Solid)
        return spectator;
    if (a.Kind == TUnitKind::Molecule && DonorOf(a))
        return IsCation(b) || spectator;
    // A weak base gives some hydroxide: it leaves alone the cations whose hydroxide dissolves.
    if (a.Kind == TUnitKind::Molecule && AcceptorOf(a))
        return IsAnion(b) || SolubilityOf(AsIon(b.Species), Water.Base) == TSolubility::Soluble;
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

struct TStep {
    std::size_t A, B;
    std::vector<TSpecies> Products;
};

// Products that may meet what is left in the solution: ions, and the weak acids and bases.
bool StaysInSolution(const TSpecies& species) {
    TUnit unit{species, species.Charge != 0 ? TUnitKind::Ion : TUnitKind::Molecule, 0, false, {}, {}};
    return unit.Kind == TUnitKind::Ion || DonorOf(unit) || AcceptorOf(unit);
}

std::optional<TSuggestion> Derive(const std::vector<TQuestionReactant>& reactants) {
    // Two reactants: with more, the order in which they meet matters.
    if (reactants.size() != 2)
        return std::nullopt;
    std::vector<TUnit> units;
    for (std::size_t i = 0; i < reactants.size(); ++i) {
        std::optional<std::vector<TUnit>> more = UnitsOf(reactants[i], i);
        if (!more)
            return std::nullopt;
        units.insert(units.end(), more->begin(), more->end());
    }
    bool acid = std::any_of(units.begin(), units.end(), IsHydrogenIon);
    bool oxidizingAcid = acid && std::any_of(units.begin(), units.end(), [](const TUnit& u) {
                             const TStrongAcid* strong =
                                 IsAnion(u) ? StrongAcidOf(AsIon(u.Species)) : nullptr;
                             return strong && strong->Oxidizing;
                         });

    // An oxidising acid oxidises what can be, which is beyond the tables.
    auto reducing = [](const TSpecies& s) {
        auto ions = ReducingIons();
        return std::find(ions.begin(), ions.end(), AsIon(s)) != ions.end();
    };
    if (oxidizingAcid &&
        std::any_of(units.begin(), units.end(), [&](const TUnit& u) { return reducing(u.Species); }))
        return std::nullopt;

    std::vector<TStep> steps;
    std::vector<bool> used(units.size(), false);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (units[i].Reactant == units[j].Reactant) {
                // A salt whose own ions take protons from each other (NH4OH, (NH4)2CO3) is not
                // in the solution as written.
                for (auto [x, y] : {std::pair{&units[i], &units[j]}, std::pair{&units[j], &units[i]}})
                    if (std::optional<TPairResult> r = AcidBase(*x, *y); r && r->Outcome != TOutcome::None)
                        return std::nullopt;
                continue;
            }
            TPairResult result = Pair(units[i], units[j], oxidizingAcid);
            if (result.Outcome == TOutcome::Uncovered)
                return std::nullopt;
            if (result.Outcome == TOutcome::None)
                continue;
            // A species taking part in two reactions at once: which wins is not in the tables.
            if (used[i] || used[j])
                return std::nullopt;
            used[i] = used[j] = true;
            steps.push_back({i, j, result.Products});
        }
    if (steps.empty())
        return std::nullopt;

    TSuggestion suggestion;
    std::vector<TSpecies> consumed, left, formed;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Append(suggestion.Complete.Reactants, {units[i].Species});
        Append(used[i] ? consumed : left, {units[i].Species});
    }
    for (const TStep& step : steps)
        Append(formed, step.Products);
    if (oxidizingAcid && std::any_of(formed.begin(), formed.end(), reducing))
        return std::nullopt;
    for (const TSpecies& s : left)
        if (std::find(consumed.begin(), consumed.end(), s) != consumed.end() ||
            std::find(formed.begin(), formed.end(), s) != formed.end())
            return std::nullopt;

    // What forms must not go on to react with what is left or with each other.
    std::vector<TUnit> after;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!used[i])
            after.push_back(units[i]);
    std::size_t firstFormed = after.size();
    for (const TSpecies& s : formed)
        if (StaysInSolution(s))
            after.push_back(
                {s, s.Charge != 0 ? TUnitKind::Ion : TUnitKind::Molecule, reactants.size(), false, {}, {}});
    for (std::size_t i = firstFormed; i < after.size(); ++i)
        for (std::size_t j = 0; j < after.size(); ++j)
            if (j != i && (j < firstFormed || j > i) &&
                Pair(after[i], after[j], oxidizingAcid).Outcome != TOutcome::None)
                return std::nullopt;

    suggestion.Complete.Products = formed;
    Append(suggestion.Complete.Products, left);
    // The spectator ions are those on both sides.
    for (const auto& [from, to] : {std::pair{&suggestion.Complete.Reactants, &suggestion.Net.Reactants},
                                   std::pair{&suggestion.Complete.Products, &suggestion.Net.Products}})
        std::copy_if(from->begin(), from->end(), std::back_inserter(*to),
                     [&](const TSpecies& s) { return std::find(left.begin(), left.end(), s) == left.end(); });

    // The answer must be one the program can hold, and sound.
    TReaction record;
    if (!ParseEquation(Notation(suggestion.Net), record).empty() || !Balance(suggestion.Net).Sound())
        return std::nullopt;
    return suggestion;
}

} // namespace

std::optional<TSuggestion> Suggest(std::string_view question) {
    std::optional<std::vector<TQuestionReactant>> reactants = ParseQuestion(question);
    if (!reactants)
        return std::nullopt;
    return Derive(*reactants);
}
