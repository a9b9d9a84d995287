#include "tutoring/balance_step.h"

#include "assistant/formula_atoms.h"
#include "chem/charge.h"
#include "chem/notation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

struct TSlot {
    TSide Side;
    int Index;
    TSpecies Species;
    TAtoms Atoms;
};

std::vector<TSlot> UsedSlots(const TEquationText& text) {
    std::vector<TSlot> slots;
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            if (const std::string formula = FieldContents(text.Formula(side, i)); !formula.empty())
                slots.push_back({side,
                                 i,
                                 {formula, ChargeFromText(FieldContents(text.Charge(side, i)).c_str())},
                                 FormulaAtoms(formula)});
    return slots;
}

long long CountOf(const TAtoms& atoms, const std::string& element) {
    for (const auto& [name, count] : atoms.Counts)
        if (name == element)
            return count;
    return 0;
}

// The first thing of the answer that does not balance, each side counted with the coefficients.
enum class TImbalanceKind { None, Element, Charge, Factor, Unread };

struct TImbalance {
    TImbalanceKind Kind = TImbalanceKind::None;
    std::string Element;
    long long Left = 0;
    long long Right = 0;
    long long Divisor = 1;
};

TImbalance FirstImbalance(const TEquationText& answer, const std::vector<TSlot>& slots) {
    TImbalance found;
    if (std::any_of(slots.begin(), slots.end(), [](const TSlot& s) { return !s.Atoms.Fault.empty(); })) {
        found.Kind = TImbalanceKind::Unread;
        return found;
    }
    auto count = [&](auto perUnit) {
        long long sides[2] = {0, 0};
        for (const TSlot& s : slots)
            sides[s.Side == TSide::Products] += answer.Coefficient(s.Side, s.Index) * perUnit(s);
        return std::pair(sides[0], sides[1]);
    };
    std::vector<std::string> elements;
    for (const TSlot& s : slots)
        for (const auto& [element, n] : s.Atoms.Counts)
            if (std::find(elements.begin(), elements.end(), element) == elements.end())
                elements.push_back(element);
    for (const std::string& element : elements)
        if (const auto [left, right] = count([&](const TSlot& s) { return CountOf(s.Atoms, element); });
            left != right)
            return {TImbalanceKind::Element, element, left, right};
    if (const auto [left, right] = count([](const TSlot& s) { return s.Species.Charge; }); left != right)
        return {TImbalanceKind::Charge, {}, left, right};
    long long divisor = 0;
    for (const TSlot& s : slots)
        divisor = std::gcd(divisor, static_cast<long long>(answer.Coefficient(s.Side, s.Index)));
    if (divisor > 1) {
        found.Kind = TImbalanceKind::Factor;
        found.Divisor = divisor;
    }
    return found;
}

std::string ChargeWords(long long charge) {
    if (charge == 0)
        return "0";
    return std::to_string(charge < 0 ? -charge : charge) + (charge > 0 ? "+" : "-");
}

// Whether the species counts in what does not balance: it holds the element, or has a charge.
bool Involved(const TSlot& slot, const TImbalance& imbalance) {
    switch (imbalance.Kind) {
    case TImbalanceKind::Element:
        return CountOf(slot.Atoms, imbalance.Element) != 0;
    case TImbalanceKind::Charge:
        return slot.Species.Charge != 0;
    default:
        return true;
    }
}

} // namespace

std::string BalanceMessage(const TEquationText& answer) {
    const TImbalance imbalance = FirstImbalance(answer, UsedSlots(answer));
    switch (imbalance.Kind) {
    case TImbalanceKind::Element:
        return "There are " + std::to_string(imbalance.Left) + " " + imbalance.Element + " on the left and " +
               std::to_string(imbalance.Right) + " on the right.";
    case TImbalanceKind::Charge:
        return "The charges are " + ChargeWords(imbalance.Left) + " on the left and " +
               ChargeWords(imbalance.Right) + " on the right.";
    case TImbalanceKind::Factor:
        return "Every coefficient can be divided by " + std::to_string(imbalance.Divisor) + ".";
    default:
        return {};
    }
}

std::optional<TSpecies> CoefficientToChange(const TEquationText& correct, const TEquationText& answer) {
    const std::vector<TSlot> slots = UsedSlots(answer);
    const std::vector<TSlot> correctSlots = UsedSlots(correct);
    auto wrong = [&](const TSlot& s) {
        return std::any_of(correctSlots.begin(), correctSlots.end(), [&](const TSlot& c) {
            return c.Side == s.Side && c.Species == s.Species &&
                   correct.Coefficient(c.Side, c.Index) != answer.Coefficient(s.Side, s.Index);
        });
    };
    // Of the wrong ones, one that counts in the message, so that the two speak of the same thing.
    const TImbalance imbalance = FirstImbalance(answer, slots);
    auto first = std::find_if(slots.begin(), slots.end(),
                              [&](const TSlot& s) { return wrong(s) && Involved(s, imbalance); });
    if (first == slots.end())
        first = std::find_if(slots.begin(), slots.end(), wrong);
    if (first == slots.end())
        return std::nullopt;
    return first->Species;
}

std::string BalanceHint(const TEquationText& correct, const TEquationText& answer) {
    const std::optional<TSpecies> species = CoefficientToChange(correct, answer);
    if (!species)
        return {};
    return "Change the coefficient of " +
           SpeciesNotation(species->Formula, std::to_string(species->Charge).c_str()) + ".";
}
