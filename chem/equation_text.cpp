#include "chem/equation_text.h"

#include <cstring>

std::string FieldContents(const char* field) { return std::string(field, strnlen(field, FieldSize)); }

bool IsLastOfSide(const TEquationText& text, TSide side, int i) {
    for (int k = i + 1; k < SlotsPerSide; ++k)
        if (text.Formula(side, k)[0] != '\0')
            return false;
    return true;
}

bool IsLastReactant(const TEquationText& text, int i) { return IsLastOfSide(text, TSide::Reactants, i); }

bool IsLastProduct(const TEquationText& text, int i) { return IsLastOfSide(text, TSide::Products, i); }
