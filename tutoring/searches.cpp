#include "tutoring/searches.h"

#include "chem/charge.h"

#include <algorithm>

std::string ScoredFormulaText(const TFormula& formula) {
    char text[FieldSize] = {};
    char charge[FieldSize] = {};
    formula.SplitText(text, charge);
    return text;
}

int FindByFormulaText(const std::vector<TFormula>& side, std::string_view text) {
    for (std::size_t i = 0; i < side.size(); ++i)
        if (ScoredFormulaText(side[i]) == text)
            return static_cast<int>(i);
    return -1;
}

int FindDissociable(const std::vector<TFormula>& side, std::string_view text,
                    const std::function<bool(int index)>& passOver) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        const std::string t = ScoredFormulaText(side[i]);
        if (t == text || IsSingleElement(t))
            return -1;
        if (!passOver(static_cast<int>(i)) && t.find(text) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

struct TSpecies {
    std::string Formula;
    int Charge;
    bool operator==(const TSpecies&) const = default;
};

TSpecies SpeciesOf(const TFormula& formula) {
    char text[FieldSize] = {};
    char charge[FieldSize] = {};
    formula.SplitText(text, charge);
    return {text, ChargeFromText(charge)};
}

} // namespace

bool IsSpeciesOf(const TEquationText& correct, TSide side, const TFormula& formula) {
    const TSpecies species = SpeciesOf(formula);
    for (int i = 0; i < SlotsPerSide; ++i)
        if (*correct.Formula(side, i) && species == TSpecies{FieldContents(correct.Formula(side, i)),
                                                             ChargeFromText(correct.Charge(side, i))})
            return true;
    return false;
}

bool IsRepeated(const std::vector<TFormula>& side, int index) {
    const TSpecies species = SpeciesOf(side[static_cast<std::size_t>(index)]);
    return std::any_of(side.begin(), side.begin() + index,
                       [&](const TFormula& f) { return SpeciesOf(f) == species; });
}

bool IsSingleElement(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) <= 1;
}
