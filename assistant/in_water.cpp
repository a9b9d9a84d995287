#include "assistant/in_water.h"

#include <algorithm>
#include <numeric>

namespace {

TSpecies Of(const TIon& ion) { return {std::string(ion.Formula), ion.Charge}; }

bool IsBareElement(std::string_view formula) {
    return formula.size() == 1 || (formula.size() == 2 && formula[1] >= 'a' && formula[1] <= 'z');
}

const TSpecies HydrogenIon{"H", 1};

std::optional<TInWater> AcidOrBase(std::string_view formula) {
    for (const TStrongAcid& acid : StrongAcids())
        if (formula == SaltFormula({"H", 1}, acid.Anion))
            return TInWater{TWaterKind::StrongAcid, {HydrogenIon, Of(acid.Anion)}};
    for (auto table : {WeakAcids(), PolyproticAcids()})
        for (const TConjugatePair& pair : table)
            if (pair.Acid.Charge == 0 && formula == pair.Acid.Formula)
                return TInWater{TWaterKind::WeakAcid, {HydrogenIon, Of(pair.Base)}};
    for (const TConjugatePair& pair : WeakBases())
        if (pair.Base.Charge == 0 && formula == pair.Base.Formula)
            return TInWater{TWaterKind::WeakBase, {Of(pair.Acid), Of(Water.Base)}};
    return std::nullopt;
}

std::optional<TInWater> Gas(std::string_view formula) {
    for (const TGasDecomposition& d : GasDecompositions())
        for (const TIon& product : d.Products)
            if (product.Charge == 0 && formula == product.Formula && formula != Water.Acid.Formula) {
                TInWater gas{TWaterKind::Gas, {}};
                for (const TGasFormer& former : GasFormers())
                    if (former.Acid == d.Acid)
                        gas.Ions.push_back(Of(former.Base));
                return gas;
            }
    return std::nullopt;
}

} // namespace

std::string SaltFormula(const TIon& cation, const TIon& anion) {
    const int g = std::gcd(cation.Charge, -anion.Charge);
    auto part = [](const TIon& ion, int count) {
        std::string text(ion.Formula);
        if (count == 1)
            return text;
        return (IsBareElement(text) ? text : "(" + text + ")") + std::to_string(count);
    };
    return part(cation, -anion.Charge / g) + part(anion, cation.Charge / g);
}

std::optional<std::pair<TIon, TIon>> SaltIons(std::string_view formula) {
    // The salts of the amines too (CH3NH3Cl), beside those of the cations of the tables.
    static const std::vector<TIon> cations = [] {
        std::vector<TIon> all(Cations().begin(), Cations().end());
        for (const TConjugatePair& pair : WeakBases())
            if (std::find(all.begin(), all.end(), pair.Acid) == all.end())
                all.push_back(pair.Acid);
        return all;
    }();
    std::optional<std::pair<TIon, TIon>> found;
    for (const TIon& cation : cations)
        for (const TIon& anion : Anions())
            if (formula == SaltFormula(cation, anion)) {
                if (found)
                    return std::nullopt;
                found.emplace(cation, anion);
            }
    return found;
}

bool IsSplit(TWaterKind kind) { return kind == TWaterKind::StrongAcid || kind == TWaterKind::SolubleIonic; }

TInWater InWater(std::string_view formula) {
    if (std::optional<TInWater> known = AcidOrBase(formula))
        return *known;
    if (std::optional<TInWater> known = Gas(formula))
        return *known;
    const std::optional<std::pair<TIon, TIon>> salt = SaltIons(formula);
    if (!salt)
        return {};
    const auto& [cation, anion] = *salt;
    switch (SolubilityOf(cation, anion)) {
    case TSolubility::Soluble:
        // A soluble oxide is no longer an oxide in water: it has become the hydroxide.
        if (anion == TIon{"O", -2})
            return {};
        return {TWaterKind::SolubleIonic, {Of(cation), Of(anion)}};
    case TSolubility::Insoluble:
        return {TWaterKind::Insoluble, {Of(cation), Of(anion)}};
    case TSolubility::Uncovered:
        break;
    }
    return {};
}
