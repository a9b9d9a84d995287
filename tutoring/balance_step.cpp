#include "tutoring/balance_step.h"

#include "assistant/formula_atoms.h"
#include "chem/charge.h"
#include "chem/notation.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// An element, or the charge where Element is empty, counted on each side with the coefficients.
struct TTally {
    std::string Element;
    long long Left = 0;
    long long Right = 0;
};

std::string ChargeWords(long long charge) {
    if (charge == 0)
        return "0";
    return std::to_string(charge < 0 ? -charge : charge) + (charge > 0 ? "+" : "-");
}

} // namespace

std::string BalanceMessage(const TEquationText& answer) {
    std::vector<TTally> tallies;
    TTally charge;
    long long divisor = 0;
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i) {
            if (answer.Formula(side, i)[0] == '\0')
                continue;
            const long long coefficient = answer.Coefficient(side, i);
            const TAtoms atoms = FormulaAtoms(FieldContents(answer.Formula(side, i)));
            if (!atoms.Fault.empty())
                return {};
            divisor = std::gcd(divisor, coefficient);
            for (const auto& [element, count] : atoms.Counts) {
                auto tally = std::find_if(tallies.begin(), tallies.end(),
                                          [&](const TTally& t) { return t.Element == element; });
                if (tally == tallies.end())
                    tally = tallies.insert(tallies.end(), TTally{element});
                (side == TSide::Reactants ? tally->Left : tally->Right) += coefficient * count;
            }
            (side == TSide::Reactants ? charge.Left : charge.Right) +=
                coefficient * ChargeFromText(FieldContents(answer.Charge(side, i)).c_str());
        }
    for (const TTally& t : tallies)
        if (t.Left != t.Right)
            return "There are " + std::to_string(t.Left) + " " + t.Element + " on the left and " +
                   std::to_string(t.Right) + " on the right.";
    if (charge.Left != charge.Right)
        return "The charges are " + ChargeWords(charge.Left) + " on the left and " +
               ChargeWords(charge.Right) + " on the right.";
    if (divisor > 1)
        return "Every coefficient can be divided by " + std::to_string(divisor) + ".";
    return {};
}

std::optional<TSpecies> CoefficientToChange(const TEquationText& correct, const TEquationText& answer) {
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i) {
            const char* formula = answer.Formula(side, i);
            if (formula[0] == '\0')
                continue;
            const int charge = ChargeFromText(FieldContents(answer.Charge(side, i)).c_str());
            for (int j = 0; j < SlotsPerSide; ++j)
                if (FieldContents(correct.Formula(side, j)) == FieldContents(formula) &&
                    ChargeFromText(FieldContents(correct.Charge(side, j)).c_str()) == charge &&
                    correct.Coefficient(side, j) != answer.Coefficient(side, i))
                    return TSpecies{FieldContents(formula), charge};
        }
    return std::nullopt;
}

std::string BalanceHint(const TEquationText& correct, const TEquationText& answer) {
    const std::optional<TSpecies> species = CoefficientToChange(correct, answer);
    if (!species)
        return {};
    return "Change the coefficient of " +
           SpeciesNotation(species->Formula, std::to_string(species->Charge).c_str()) + ".";
}
