#include "tutoring/reasons.h"

#include "assistant/chemistry_tables.h"
#include "assistant/in_water.h"
#include "assistant/suggest.h"
#include "chem/charge.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

TSpecies SpeciesOf(const TFormula& formula) {
    char text[FieldSize] = {};
    char charge[FieldSize] = {};
    formula.SplitText(text, charge);
    ChargeToSigned(charge);
    return {text, ChargeFromText(charge)};
}

const char* WholeText(TWaterKind kind) {
    switch (kind) {
    case TWaterKind::WeakAcid:
        return " is a weak acid: it is written whole.";
    case TWaterKind::WeakBase:
        return " is a weak base: it is written whole.";
    case TWaterKind::Insoluble:
        return " is insoluble: it is written whole.";
    case TWaterKind::Gas:
        return " is a gas: it is written whole.";
    default:
        return nullptr;
    }
}

// An acid that breaks down into what the side holds instead: " breaks down into CO2 and H2O: write
// those." for H2CO3.
std::optional<std::string> BreakdownText(const TSpecies& acid, const std::vector<TSpecies>& side) {
    for (const TGasDecomposition& d : GasDecompositions()) {
        if (d.Acid != acid.Formula || d.Products[1].Formula.empty())
            continue;
        if (!std::all_of(std::begin(d.Products), std::end(d.Products), [&](const TIon& p) {
                return Holds(side, {std::string(p.Formula), p.Charge});
            }))
            return std::nullopt;
        return " breaks down into " + std::string(d.Products[0].Formula) + " and " +
               std::string(d.Products[1].Formula) + ": write those.";
    }
    return std::nullopt;
}

} // namespace

std::optional<TReason> WrongSubstanceReason(const TReaction& reaction, const TFormula& wrong, TSide side) {
    const TDerivation derived = Derive(reaction.Question);
    if (derived.Verdict != TVerdict::Reaction ||
        !SameSpecies(derived.Net, SpeciesEquation(EquationText(reaction))))
        return std::nullopt;
    const TSpecies species = SpeciesOf(wrong);
    const bool reactants = side == TSide::Reactants;
    const std::vector<TSpecies>& complete =
        reactants ? derived.Complete.Reactants : derived.Complete.Products;
    const std::vector<TSpecies>& net = reactants ? derived.Net.Reactants : derived.Net.Products;
    // A second copy of a species that belongs is not wrong for any reason of its own.
    if (Holds(net, species))
        return std::nullopt;
    if (species.Charge != 0 && Holds(derived.Complete.Reactants, species) &&
        Holds(derived.Complete.Products, species))
        return TReason{
            species,
            " is a spectator ion: it is on both sides of the complete ionic equation, so it is left out.",
            true};
    if (species.Charge == 0) {
        if (std::optional<std::string> text = reactants ? std::nullopt : BreakdownText(species, net))
            return TReason{species, *text};
        const TInWater water = InWater(species.Formula);
        if (IsSplit(water.Kind) && !Holds(complete, species) &&
            std::all_of(water.Ions.begin(), water.Ions.end(),
                        [&](const TSpecies& ion) { return Holds(complete, ion); }))
            return TReason{species,
                           " is soluble and written as its ions; only an ion that reacts belongs in the "
                           "net ionic equation."};
        return std::nullopt;
    }
    for (const TSpecies& whole : net) {
        if (whole.Charge != 0)
            continue;
        const TInWater water = InWater(whole.Formula);
        if (const char* text = WholeText(water.Kind); text && Holds(water.Ions, species))
            return TReason{whole, text};
    }
    return std::nullopt;
}
