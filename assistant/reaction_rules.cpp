#include "assistant/reaction_rules.h"

#include "assistant/in_water.h"
#include "library/reaction.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace {

const TPairResult None{TOutcome::None, {}};
const TPairResult Uncovered{TOutcome::Uncovered, {}};

bool Is(const TUnit& unit, const TIon& ion) { return unit.Species == SpeciesOf(ion); }
bool IsCation(const TUnit& unit) { return unit.Kind == TUnitKind::Ion && unit.Species.Charge > 0; }

template <typename T, typename F> const T* Find(std::span<const T> table, F matches) {
    auto it = std::find_if(table.begin(), table.end(), matches);
    return it == table.end() ? nullptr : &*it;
}

const THalogen* HalogenOf(const TUnit& unit) {
    return Find(Halogens(), [&](const THalogen& h) {
        return unit.Kind == TUnitKind::Molecule && unit.Species.Formula == h.Element;
    });
}

std::vector<TSpecies> GasProducts(std::string_view acid) {
    std::vector<TSpecies> products;
    for (const TGasDecomposition& d : GasDecompositions())
        if (d.Acid == acid)
            for (const TIon& ion : d.Products)
                if (!ion.Formula.empty())
                    products.push_back(SpeciesOf(ion));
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
        return TDonor{false, false, p->PKa, {SpeciesOf(p->Base)}};
    if (const TConjugatePair* p = PairWithAcid(WeakBases(), unit.Species))
        return TDonor{false, false, p->PKa, {SpeciesOf(p->Base)}};
    if (const TConjugatePair* p = PairWithAcid(PolyproticAcids(), unit.Species))
        return TDonor{false, true, p->PKa, {SpeciesOf(p->Base)}};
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
    TSpecies water = SpeciesOf(Water.Acid);
    if (unit.Kind == TUnitKind::Solid) {
        if (unit.Anion == Water.Base || unit.Anion == TIon{"O", -2})
            return TAcceptor{TAcceptorKind::Solid,
                             Water.PKa,
                             false,
                             {SpeciesOf(unit.Cation), water},
                             WeakAcidDissolves(unit.Cation, unit.Anion)};
        for (const TGasFormer& gas : GasFormers())
            if (unit.Anion == gas.Base &&
                (gas.SolidsDissolve || StrongAcidDissolves(unit.Cation, unit.Anion))) {
                std::vector<TSpecies> products{SpeciesOf(unit.Cation)};
                AppendNew(products, GasProducts(gas.Acid));
                return TAcceptor{TAcceptorKind::Solid, gas.PKa, false, products, gas.SolidsDissolve};
            }
        return std::nullopt;
    }
    if (PairWithBase(PolyproticAcids(), unit.Species))
        return TAcceptor{TAcceptorKind::Polybasic, 0, false, {}};
    if (unit.Species == SpeciesOf(Water.Base))
        return TAcceptor{TAcceptorKind::Hydroxide, Water.PKa, false, {water}};
    if (unit.Kind == TUnitKind::Ion)
        for (const TGasFormer& gas : GasFormers())
            if (unit.Species == SpeciesOf(gas.Base))
                return TAcceptor{TAcceptorKind::Gas, gas.PKa, gas.Dibasic, GasProducts(gas.Acid)};
    for (auto table : {WeakAcids(), WeakBases()})
        if (const TConjugatePair* p = PairWithBase(table, unit.Species))
            return TAcceptor{TAcceptorKind::Plain, p->PKa, false, {SpeciesOf(p->Acid)}};
    return std::nullopt;
}

// A unit's place on an acid of ProtonLadders(): its form, or the top where it is the anhydride.
struct TRung {
    const TProtonLadder* Ladder = nullptr;
    int Form = 0;
    bool Anhydride = false;
};

std::optional<TRung> RungOf(const TUnit& unit) {
    if (unit.Kind != TUnitKind::Ion && unit.Kind != TUnitKind::Molecule)
        return std::nullopt;
    for (const TProtonLadder& ladder : ProtonLadders()) {
        if (unit.Kind == TUnitKind::Molecule && unit.Species.Formula == ladder.Anhydride)
            return TRung{&ladder, 0, true};
        for (int form = 0; form < static_cast<int>(std::size(ladder.Forms)); ++form)
            if (!ladder.Forms[form].Formula.empty() && unit.Species == SpeciesOf(ladder.Forms[form]))
                return TRung{&ladder, form, false};
    }
    return std::nullopt;
}

int LastForm(const TProtonLadder& ladder) {
    int last = 0;
    for (int form = 0; form < static_cast<int>(std::size(ladder.Forms)); ++form)
        if (!ladder.Forms[form].Formula.empty())
            last = form;
    return last;
}

// A strong base taking protons from an acid of the ladders, or a strong acid giving them to its
// base, where more than one may pass: how many, by the excess named or the moles stated; none
// where the amounts are unsaid or give a mixture of forms.
struct TStepwise {
    TRung Rung;
    bool ToBase = false; // protons taken away by hydroxide
    int Room = 0;        // the most that can pass
    std::optional<int> Steps;
    // An excess named that the moles stated do not bear out: "H3PO4 + 2 NaOH (NaOH in excess)".
    bool Disagree = false;
    // A weak acid giving the protons, where it is one.
    std::optional<TDonor> Weak;
};

// The protons that pass to or from each unit by the moles stated: all there is room for where the
// partner is in excess, one where the unit is; none where the moles give a mixture of forms.
std::optional<int> StepsByMoles(long long partner, long long unit, int room) {
    if (partner >= room * unit)
        return room;
    if (partner <= unit)
        return 1;
    if (partner % unit == 0)
        return static_cast<int>(partner / unit);
    return std::nullopt;
}

// Whether a weak acid takes the base on the rung down to the form to in full: each proton it
// gives is held far more strongly by the form that takes it, or sets the gas free (as AcidBase
// has it: an acid below GasAcidPKa, stronger than the gas's).
bool WeakAcidClimbs(const TDonor& weak, const TRung& rung, int to) {
    for (int form = rung.Form; form > to; --form) {
        const double pKa = rung.Ladder->PKa[form - 1];
        const bool gas = form == 1 && !GasProducts(rung.Ladder->Forms[0].Formula).empty();
        if (pKa - weak.PKa < FullTransferPKaGap && !(gas && weak.PKa < GasAcidPKa && weak.PKa < pKa))
            return false;
    }
    return true;
}

std::optional<TStepwise> Stepwise(const TUnit& unit, const TUnit& partner) {
    std::optional<TRung> rung = RungOf(unit);
    const bool toBase = partner.Species == SpeciesOf(Water.Base);
    const bool strongAcid = IsHydrogenIon(partner);
    // A weak acid of one proton, as a molecule: an ammonium salt of the base, (NH4)3PO4, is
    // written as its ions, so ammonium is not taken to react with it in full.
    std::optional<TDonor> weak =
        toBase || strongAcid || partner.Kind != TUnitKind::Molecule ? std::nullopt : DonorOf(partner);
    if (weak && weak->Polyprotic)
        weak.reset();
    if (!rung || (!toBase && !weak && !strongAcid))
        return std::nullopt;
    // The hydrogen ion takes up only a base that accepts protons (not sulfate), hydroxide only
    // an acid that gives them.
    if (toBase ? !rung->Anhydride && !DonorOf(unit) : !AcceptorOf(unit))
        return std::nullopt;
    TStepwise s{*rung,        toBase, toBase ? LastForm(*rung->Ladder) - rung->Form : rung->Form,
                std::nullopt, false,  weak};
    if (s.Room < 2)
        return std::nullopt;
    // An acid poured on a carbonate, sulfite or sulfide, amounts unsaid, sets the gas free: the
    // answer general chemistry gives.
    const bool stated = partner.Moles > 0 && unit.Moles > 0;
    const bool unsaid = !partner.Excess && !unit.Excess && !stated;
    // A weak acid, amounts unsaid, is AcidBase's.
    if (weak && unsaid)
        return std::nullopt;
    const std::optional<int> byMoles =
        stated ? StepsByMoles(partner.Moles, unit.Moles, s.Room) : std::optional<int>();
    if (partner.Excess || (unsaid && !toBase && AcceptorOf(unit)->Kind == TAcceptorKind::Gas))
        s.Steps = s.Room;
    else if (unit.Excess)
        s.Steps = 1;
    else
        s.Steps = byMoles;
    if (stated && s.Steps != byMoles) {
        s.Steps = std::nullopt;
        s.Disagree = true;
    }
    return s;
}

std::optional<TPairResult> StepwiseOneWay(const TUnit& unit, const TUnit& partner) {
    std::optional<TStepwise> s = Stepwise(unit, partner);
    if (!s)
        return std::nullopt;
    // In a solution of an ammonium salt (NH4)3PO4 the base has taken protons from its own cation
    // already: how far a part of the acid takes it is beyond the tables.
    if (!s->Steps || (*s->Steps < s->Room && GivesProton(SpeciesOf(unit.Partner))) ||
        (!s->ToBase && *s->Steps > s->Rung.Ladder->StrongAcidSteps))
        return Uncovered;
    const int to = s->ToBase ? s->Rung.Form + *s->Steps : s->Rung.Form - *s->Steps;
    const TIon& form = s->Rung.Ladder->Forms[to];
    if (form.Formula.empty() || (s->Weak && !WeakAcidClimbs(*s->Weak, s->Rung, to)))
        return Uncovered;
    TPairResult reaction{TOutcome::Reaction, GasProducts(form.Formula), TStepKind::ProtonTransfer};
    if (reaction.Products.empty())
        reaction.Products = {SpeciesOf(form)};
    // A weak acid leaves its own base.
    if (s->Weak)
        reaction.Products.insert(reaction.Products.begin(), s->Weak->Products.begin(),
                                 s->Weak->Products.end());
    // Each proton hydroxide takes makes water, but for the first that an anhydride takes up.
    if (s->ToBase && !(s->Rung.Anhydride && *s->Steps == 1))
        AppendNew(reaction.Products, {SpeciesOf(Water.Acid)});
    return reaction;
}

// Both ways round before AcidBase, the next rule, which would otherwise take a strong acid written
// before a carbonate as if the amounts were unsaid.
std::optional<TPairResult> StepwiseTransfer(const TUnit& a, const TUnit& b, bool /*oxidizingAcid*/) {
    std::optional<TPairResult> result = StepwiseOneWay(a, b);
    return result ? result : StepwiseOneWay(b, a);
}

// A metal that water takes up: it sets hydrogen free from water (2 Na + 2 H2O -> 2 Na+ + 2 OH-
// + H2), and from a non-oxidising strong acid that is not in short supply, which takes up the
// hydroxide as it forms (2 Na + 2 H+ -> 2 Na+ + H2); the strong acids' anions stay as they are.
// In any other solution the metal meets its water and what is dissolved at once.
TPairResult ActiveMetal(const TMetal& metal, const TUnit& unit, const TUnit& other, bool oxidizingAcid) {
    const TSpecies hydrogen{"H2", 0};
    if (other.Kind == TUnitKind::Molecule && other.Species == SpeciesOf(Water.Acid))
        return {TOutcome::Reaction,
                {SpeciesOf(metal.Ion), SpeciesOf(Water.Base), hydrogen},
                TStepKind::Displacement};
    // The acid is short where the metal is named in excess or the moles stated say so.
    const bool acidShort =
        unit.Excess || (unit.Moles > 0 && other.Moles > 0 && other.Moles < metal.Ion.Charge * unit.Moles);
    if (IsHydrogenIon(other) && !oxidizingAcid && !acidShort)
        return {TOutcome::Reaction, {SpeciesOf(metal.Ion), hydrogen}, TStepKind::Displacement};
    return IsAnion(other) && StrongAcidOf(IonOf(other.Species)) ? None : Uncovered;
}

// Whether the moles stated of two units are not in the ratio a reaction takes them in (perA of a
// to perB of b): one of them is then in excess.
bool MolesDisagree(const TUnit& a, long long perA, const TUnit& b, long long perB) {
    return a.Moles > 0 && b.Moles > 0 && a.Moles * perB != b.Moles * perA;
}

// A metal displacing the ions of those below it in the activity series.
std::optional<TPairResult> MetalDisplacement(const TUnit& a, const TUnit& b, bool oxidizingAcid) {
    if (a.Kind != TUnitKind::Metal)
        return std::nullopt;
    const TMetal* metal = MetalOf(a.Species.Formula);
    if (metal->ReactsWithWater)
        return ActiveMetal(*metal, a, b, oxidizingAcid);
    // The anions of the strong acids leave a metal alone, but for iodide, whose silver and
    // copper salts are insoluble enough to draw the metals below hydrogen into solution;
    // basic anions take up aluminium and zinc, and oxidising ones were refused before.
    if (IsAnion(b))
        return StrongAcidOf(IonOf(b.Species)) && !(Is(b, {"I", -1}) && metal->Potential > 0) ? None
                                                                                             : Uncovered;
    if (!IsCation(b) || (IsHydrogenIon(b) && oxidizingAcid))
        return Uncovered;
    const TMetal* other = Find(ActivitySeries(), [&](const TMetal& m) { return Is(b, m.Ion); });
    // A metal with its own ion may make a lower one of it (Cu and Cu^2+ give CuCl with chloride).
    if (!other || other == metal)
        return Uncovered;
    if (metal->Potential >= other->Potential)
        return None;
    if (other->Potential - metal->Potential < DisplacementVolts || !other->Deposits)
        return Uncovered;
    // The displaced ion may oxidise the metal's ion further: the metal left over takes the higher
    // ion back, but not where the solution is in excess (named, or more of the ion than the metal
    // takes to its lower ion by the moles stated: Sn + 4 Ag+), nor where the displaced ion and the
    // metal's ion come only to an equilibrium (Ag+ and Fe^2+, 0.03 V apart).
    const bool ionInExcess =
        b.Excess || (a.Moles > 0 && b.Moles > 0 && b.Moles * other->Ion.Charge > a.Moles * metal->Ion.Charge);
    if (other->Potential > metal->FurtherPotential &&
        (ionInExcess || other->Potential - metal->FurtherPotential < DisplacementVolts))
        return Uncovered;
    return TPairResult{TOutcome::Reaction,
                       {SpeciesOf(metal->Ion), {std::string(other->Element), 0}},
                       TStepKind::Displacement};
}

// A halogen displacing the halides below it in their order.
std::optional<TPairResult> HalogenDisplacement(const TUnit& a, const TUnit& b, bool /*oxidizingAcid*/) {
    const THalogen* halogen = HalogenOf(a);
    if (!halogen)
        return std::nullopt;
    if (IsCation(b))
        return IsRedoxInertCation(IonOf(b.Species)) ? None : Uncovered;
    if (!IsAnion(b))
        return Uncovered;
    const THalogen* other = Find(Halogens(), [&](const THalogen& h) { return Is(b, h.Halide); });
    // Fluoride only fluorine could oxidise.
    if (!other)
        return StrongAcidOf(IonOf(b.Species)) || Is(b, {"F", -1}) ? None : Uncovered;
    // A halogen with its own halide makes a trihalide ion.
    if (halogen == other)
        return Uncovered;
    if (halogen > other)
        return None;
    // An excess of halogen oxidises further; an excess of halide takes up the halogen formed.
    if (a.Excess || b.Excess || MolesDisagree(a, 1, b, 2))
        return Uncovered;
    return TPairResult{TOutcome::Reaction,
                       {SpeciesOf(halogen->Halide), {std::string(other->Element), 0}},
                       TStepKind::Displacement};
}

std::optional<TPairResult> Precipitation(const TUnit& cation, const TUnit& anion) {
    if (!IsCation(cation) || !IsAnion(anion))
        return std::nullopt;
    if (IsHydrogenIon(cation))
        return StrongAcidOf(IonOf(anion.Species)) ? None : Uncovered;
    switch (SolubilityOf(IonOf(cation.Species), IonOf(anion.Species))) {
    case TSolubility::Soluble:
        return None;
    case TSolubility::Uncovered:
        return Uncovered;
    case TSolubility::Insoluble:
        break;
    }
    // An excess of a reagent, named or in the moles stated, may take the precipitate up again as
    // a complex ion (Zn(OH)4^2- from Zn^2+ and four OH-).
    const TIon c = IonOf(cation.Species), a = IonOf(anion.Species);
    const int g = std::gcd(c.Charge, -a.Charge);
    if (cation.Excess || anion.Excess || MolesDisagree(cation, -a.Charge / g, anion, c.Charge / g))
        return Uncovered;
    if (anion.Partner == TIon{"NH4", 1} &&
        !PrecipitatesWithAmmonium(IonOf(cation.Species), IonOf(anion.Species)))
        return Uncovered;
    return TPairResult{TOutcome::Reaction,
                       {{SaltFormula(IonOf(cation.Species), IonOf(anion.Species)), 0}},
                       TStepKind::Precipitation};
}

// A solid salt turning into a far less soluble one with an anion; an excess of the anion may
// take the new solid up as a complex ion.
std::optional<TPairResult> Conversion(const TUnit& solid, const TUnit& anion) {
    if (solid.Kind != TUnitKind::Solid || !IsAnion(anion))
        return std::nullopt;
    const TConversion* conversion = Find(Conversions(), [&](const TConversion& c) {
        return solid.Cation == c.Cation && solid.Anion == c.From && Is(anion, c.To);
    });
    if (!conversion)
        return std::nullopt;
    if (anion.Excess)
        return Uncovered;
    return TPairResult{TOutcome::Reaction,
                       {{SaltFormula(conversion->Cation, conversion->To), 0}, SpeciesOf(conversion->From)},
                       TStepKind::Precipitation};
}

// A basic oxide taken up by water: the hydroxide, where it dissolves (Na2O + H2O -> 2 Na+ + 2 OH-);
// a hydroxide only slightly soluble (Ca(OH)2) is neither a plain solid nor its ions.
std::optional<TPairResult> OxideHydration(const TUnit& oxide, const TUnit& water, bool /*oxidizingAcid*/) {
    if (oxide.Kind != TUnitKind::Solid || !IsBasicOxide(oxide.Cation, oxide.Anion) ||
        water.Species != SpeciesOf(Water.Acid))
        return std::nullopt;
    if (SolubilityOf(oxide.Cation, Water.Base) != TSolubility::Soluble)
        return Uncovered;
    return TPairResult{
        TOutcome::Reaction, {SpeciesOf(oxide.Cation), SpeciesOf(Water.Base)}, TStepKind::ProtonTransfer};
}

// Pairs known to leave each other alone.
bool Inert(const TUnit& a, const TUnit& b) {
    if (a.Kind == TUnitKind::Ion && b.Kind == TUnitKind::Ion)
        return (a.Species.Charge > 0) == (b.Species.Charge > 0);
    if (b.Kind != TUnitKind::Ion)
        return false;
    TIon ion = IonOf(b.Species);
    // A solid meets an anion that would make no salt of its cation less soluble than itself,
    // and a cation that is no part of any reaction but for a precipitate with the solid's anion.
    if (a.Kind == TUnitKind::Solid)
        return IsCation(b) ? IsAlkaliCation(ion) || (IsRedoxInertCation(ion) &&
                                                     SolubilityOf(ion, a.Anion) == TSolubility::Soluble)
                           : StrongAcidOf(ion) && ion != a.Anion &&
                                 SolubilityOf(a.Cation, ion) == TSolubility::Soluble;
    // A weak acid leaves alone the strong acids' anions, the hydrogen ion and the cations whose
    // salt with its anion dissolves. Sulfate takes a proton (HSO4- has a pKa of 1.99) from the
    // first step of phosphoric and oxalic acids in part.
    if (a.Kind == TUnitKind::Molecule && DonorOf(a)) {
        if (IsAnion(b))
            return StrongAcidOf(ion) != nullptr && !(DonorOf(a)->Polyprotic && ion == TIon{"SO4", -2});
        return IsHydrogenIon(b) ||
               SolubilityOf(ion, IonOf(DonorOf(a)->Products.front())) == TSolubility::Soluble;
    }
    // An acidic oxide, like an acid, leaves alone the strong acids' anions and the alkali cations.
    if (IsAnhydride(a))
        return IsAnion(b) ? StrongAcidOf(ion) != nullptr : IsAlkaliCation(ion);
    // A weak base gives some hydroxide: it leaves alone the cations whose hydroxide dissolves,
    // and, if it is no stronger than ammonia, those whose hydroxide is a strong base: too little
    // hydroxide to precipitate Ca(OH)2 or Sr(OH)2.
    if (a.Kind == TUnitKind::Molecule && AcceptorOf(a))
        return IsAnion(b) || SolubilityOf(ion, Water.Base) == TSolubility::Soluble ||
               (DissolvesAsWritten(ion, Water.Base) &&
                AcceptorOf(a)->PKa <= PairWithBase(WeakBases(), {"NH3", 0})->PKa);
    return false;
}

// Whether the unit is the species or, a solid, holds it as its cation or anion.
bool Holds(const TUnit& unit, const TIon& species) {
    return Is(unit, species) ||
           (unit.Kind == TUnitKind::Solid && (unit.Cation == species || unit.Anion == species));
}

} // namespace

TAmountsFault AmountsFault(const TUnit& a, const TUnit& b) {
    for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (std::optional<TStepwise> s = Stepwise(*x, *y); s && !s->Steps)
            return s->Disagree    ? TAmountsFault::Disagree
                   : x->Moles > 0 ? TAmountsFault::Mixture
                                  : TAmountsFault::Unsaid;
    return TAmountsFault::None;
}

bool IsAnhydride(const TUnit& unit) {
    std::optional<TRung> rung = RungOf(unit);
    return rung && rung->Anhydride;
}

bool ReactsWithWater(const TUnit& unit) {
    return (unit.Kind == TUnitKind::Solid && IsBasicOxide(unit.Cation, unit.Anion)) || IsAnhydride(unit);
}

TSpecies SpeciesOf(const TIon& ion) { return {std::string(ion.Formula), ion.Charge}; }
TIon IonOf(const TSpecies& species) { return {species.Formula, species.Charge}; }
bool IsAnion(const TUnit& unit) { return unit.Kind == TUnitKind::Ion && unit.Species.Charge < 0; }
bool IsHydrogenIon(const TUnit& unit) { return Is(unit, {"H", 1}); }

const TMetal* MetalOf(std::string_view element) {
    return Find(ActivitySeries(), [&](const TMetal& m) { return m.Element == element && m.Element != "H2"; });
}
const TConjugatePair* PairWithAcid(std::span<const TConjugatePair> table, const TSpecies& acid) {
    return Find(table, [&](const TConjugatePair& p) { return SpeciesOf(p.Acid) == acid; });
}
const TConjugatePair* PairWithBase(std::span<const TConjugatePair> table, const TSpecies& base) {
    return Find(table, [&](const TConjugatePair& p) { return SpeciesOf(p.Base) == base; });
}

std::optional<TPairResult> AcidBase(const TUnit& donorUnit, const TUnit& acceptorUnit) {
    std::optional<TDonor> donor = DonorOf(donorUnit);
    std::optional<TAcceptor> acceptor = AcceptorOf(acceptorUnit);
    if (!donor || !acceptor)
        return std::nullopt;
    TPairResult reaction{TOutcome::Reaction, donor->Products, TStepKind::ProtonTransfer};
    AppendNew(reaction.Products, acceptor->Products);
    if (acceptor->Kind == TAcceptorKind::Polybasic)
        return Uncovered;
    // An acid with several protons gives them all only to a strong base in excess (those of
    // ProtonLadders() as StepwiseTransfer says).
    if (donor->Polyprotic)
        return acceptor->Kind == TAcceptorKind::Hydroxide && acceptorUnit.Excess ? reaction : Uncovered;
    if (acceptor->Dibasic && acceptorUnit.Excess)
        return Uncovered;
    // A basic oxide the acid leaves over, named in excess or by the moles stated (two protons to
    // an oxide ion), takes up the water to the hydroxide as well.
    if (acceptorUnit.Kind == TUnitKind::Solid && IsBasicOxide(acceptorUnit.Cation, acceptorUnit.Anion) &&
        (acceptorUnit.Excess ||
         (acceptorUnit.Moles > 0 && donorUnit.Moles > 0 && donorUnit.Moles < 2 * acceptorUnit.Moles)))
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

// A class of reactions: what the pair does in this order, or nothing where the class does not
// apply to it.
using TRule = std::optional<TPairResult> (*)(const TUnit& a, const TUnit& b, bool oxidizingAcid);

// The classes of reactions, tried in this order on each pair both ways round.
constexpr std::array<TRule, 7> Rules = {
    StepwiseTransfer,
    [](const TUnit& a, const TUnit& b, bool /*oxidizingAcid*/) { return AcidBase(a, b); },
    OxideHydration,
    MetalDisplacement,
    HalogenDisplacement,
    [](const TUnit& a, const TUnit& b, bool /*oxidizingAcid*/) { return Precipitation(a, b); },
    [](const TUnit& a, const TUnit& b, bool /*oxidizingAcid*/) { return Conversion(a, b); },
};

// What two species of different reactants do together: the first reaction a rule finds; else
// none where a rule or a known indifference says they leave each other alone.
TPairResult Pair(const TUnit& a, const TUnit& b, bool oxidizingAcid) {
    bool none = false;
    for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (TRule rule : Rules) {
            std::optional<TPairResult> result = rule(*x, *y, oxidizingAcid);
            if (result && result->Outcome != TOutcome::None)
                return *result;
            none = none || result.has_value();
        }
        none = none || Inert(*x, *y);
    }
    return none ? None : Uncovered;
}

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

TUnit FormedUnit(const TSpecies& s) {
    return {s, s.Charge != 0 ? TUnitKind::Ion : TUnitKind::Molecule, NoReactant, false, {}, {}, {}};
}

bool GivesProton(const TSpecies& species) { return DonorOf(FormedUnit(species)).has_value(); }
bool TakesProton(const TSpecies& species) { return AcceptorOf(FormedUnit(species)).has_value(); }

bool StaysInSolution(const TSpecies& species) {
    return species.Charge != 0 || GivesProton(species) || TakesProton(species);
}

bool IsGas(const TSpecies& species) {
    if (species == TSpecies{"H2", 0})
        return true;
    return std::any_of(GasDecompositions().begin(), GasDecompositions().end(),
                       [&](const TGasDecomposition& d) {
                           return d.Products[0].Formula != "H2O" && SpeciesOf(d.Products[0]) == species;
                       });
}

std::int32_t TypeOf(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units) {
    bool gas = false, oxide = false, displacement = false, proton = false;
    for (const TReactionStep& step : steps) {
        const TPairResult& r = step.Result;
        // Ammonia set free from an ammonium salt by a hydroxide is filed with the gases.
        bool ammonia =
            Holds(r.Products, TSpecies{"NH3", 0}) &&
            (units[step.A].Species == TSpecies{"NH4", 1} || units[step.B].Species == TSpecies{"NH4", 1});
        gas = gas || ammonia || std::any_of(r.Products.begin(), r.Products.end(), IsGas);
        oxide = oxide || (r.Kind == TStepKind::ProtonTransfer &&
                          (units[step.A].Anion == TIon{"O", -2} || units[step.B].Anion == TIon{"O", -2} ||
                           IsAnhydride(units[step.A]) || IsAnhydride(units[step.B])));
        displacement = displacement || r.Kind == TStepKind::Displacement;
        proton = proton || r.Kind == TStepKind::ProtonTransfer;
    }
    if (displacement)
        return rtRedox;
    if (gas || oxide)
        return rtMiscellaneous;
    return proton ? rtAcidBase : rtPrecipitation;
}
