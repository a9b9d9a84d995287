#include "tutoring/searches.h"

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

int FindDissociable(const std::vector<TFormula>& side, std::string_view text, const TEquationText& answerText,
                    TSide which) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        const std::string t = ScoredFormulaText(side[i]);
        if (t == text || IsSingleElement(t))
            return -1;
        const bool matched = i < SlotsPerSide && answerText.Formula(which, static_cast<int>(i))[0] == '\0';
        if (!matched && t.find(text) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

bool IsSingleElement(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) <= 1;
}
