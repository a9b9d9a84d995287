#include "chem/equation_line.h"

#include "chem/dc.h"
#include "chem/symbol.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The formula characters with count digits lowered, then the charge raised when there is one.
void PutSubstance(TDC& dc, const TEquationText& text, TSide side, int i, int& x, int y, int d) {
    if (text.Formula(side, i)[0] != '\0')
        PutCoefficient(dc, x, y, text.Coefficient(side, i));
    for (const char* c = text.Formula(side, i); *c; ++c) {
        const bool count = FormulaTextKind(*c) == skSubscript;
        PutText(dc, x, y + (count ? d : 0), std::string_view(c, 1),
                count ? TScript::Subscript : TScript::Normal);
    }
    const char* charge = text.Charge(side, i);
    if (*charge)
        PutText(dc, x, y - d, std::string_view(charge, strnlen(charge, FieldSize)), TScript::Superscript);
}

} // namespace

void DrawEquationLine(TDC& dc, const TEquationText& text, int& x, int y, int d, TSeparators separators) {
    const bool everySlot = separators == TSeparators::AfterEverySlot;
    for (int i = 0; i < SlotsPerSide; ++i) {
        PutSubstance(dc, text, TSide::Reactants, i, x, y, d);
        if (IsLastReactant(text, i)) {
            PutText(dc, x, y, " -> ");
            break;
        }
        if (everySlot || text.Formula(TSide::Reactants, i)[0] != '\0')
            PutText(dc, x, y, " + ");
    }
    if (text.NoReaction) {
        PutText(dc, x, y, NoReactionWords);
        return;
    }
    for (int j = 0; j < SlotsPerSide; ++j) {
        PutSubstance(dc, text, TSide::Products, j, x, y, d);
        if (IsLastProduct(text, j))
            break;
        if (everySlot || text.Formula(TSide::Products, j)[0] != '\0')
            PutText(dc, x, y, " + ");
    }
}

void PutCoefficient(TDC& dc, int& x, int y, int coefficient) {
    if (coefficient != 1)
        PutText(dc, x, y, std::to_string(coefficient) + "\u2009");
}

int LineHeight(TDC& dc) { return dc.GetTextExtent("X").Height; }

int EquationLineHeight(TDC& dc, int d) {
    return d + std::max(LineHeight(dc), dc.GetTextExtent("+", TScript::Superscript).Height - d);
}
