#include "tutoring/searches.h"

#include <algorithm>

std::string ScoredFormulaText(const TFormula& formula) {
    char text[FieldSize] = {};
    char charge[FieldSize] = {};
    formula.SplitText(text, charge);
    return text;
}

TFormula* FindByFormulaText(std::vector<TFormula>& side, std::string_view text) {
    for (TFormula& formula : side)
        if (ScoredFormulaText(formula) == text)
            return &formula;
    return nullptr;
}

TFormula* FindDissociable(std::vector<TFormula>& side, std::string_view text, const TEquationText& answerText,
                          TSide which) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        const std::string t = ScoredFormulaText(side[i]);
        if (t == text || IsSingleElement(t))
            return nullptr;
        const bool matched = i < SlotsPerSide && answerText.Formula(which, static_cast<int>(i))[0] == '\0';
        if (!matched && t.find(text) != std::string::npos)
            return &side[i];
    }
    return nullptr;
}

bool IsSingleElement(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) <= 1;
}
