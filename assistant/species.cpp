#include "assistant/species.h"

#include "chem/charge.h"
#include "chem/notation.h"

#include <algorithm>
#include <tuple>

namespace {

bool SameSide(std::vector<TSpecies> a, std::vector<TSpecies> b) {
    auto less = [](const TSpecies& x, const TSpecies& y) {
        return std::tie(x.Formula, x.Charge) < std::tie(y.Formula, y.Charge);
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

} // namespace

TSpeciesEquation SpeciesEquation(const TEquationText& text) {
    TSpeciesEquation equation;
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            if (text.Formula(side, i)[0] != '\0')
                (side == TSide::Reactants ? equation.Reactants : equation.Products)
                    .push_back({FieldContents(text.Formula(side, i)),
                                ChargeFromText(FieldContents(text.Charge(side, i)).c_str())});
    return equation;
}

std::string Notation(const TSpeciesEquation& equation, const std::vector<long long>& coefficients) {
    auto side = [&](const std::vector<TSpecies>& species, std::size_t first) {
        std::string text;
        for (std::size_t i = 0; i < species.size(); ++i) {
            if (i > 0)
                text += " + ";
            if (first + i < coefficients.size() && coefficients[first + i] != 1)
                text += std::to_string(coefficients[first + i]) + " ";
            text += SpeciesNotation(species[i].Formula, std::to_string(species[i].Charge).c_str());
        }
        return text;
    };
    return side(equation.Reactants, 0) + " -> " + side(equation.Products, equation.Reactants.size());
}

bool SameSpecies(const TSpeciesEquation& a, const TSpeciesEquation& b) {
    return SameSide(a.Reactants, b.Reactants) && SameSide(a.Products, b.Products);
}

bool Holds(const std::vector<TSpecies>& side, const TSpecies& species) {
    return std::find(side.begin(), side.end(), species) != side.end();
}

void AppendNew(std::vector<TSpecies>& side, const std::vector<TSpecies>& species) {
    for (const TSpecies& s : species)
        if (!Holds(side, s))
            side.push_back(s);
}
