#include "chem/formula.h"

#include "chem/charge.h"
#include "chem/limits.h"

#include <algorithm>

namespace {

// Writes the characters of symbols [first, last) into a 10-byte field, never past its ninth byte.
void WriteRun(const std::vector<TSymbol>& symbols, int first, int last, char* field) {
    int n = 0;
    for (int k = first; k < last && n < MaxFormulaText; ++k)
        field[n++] = symbols[static_cast<std::size_t>(k)].Char;
}

} // namespace

void TFormula::CopyTo(TFormula& dest) const {
    dest.Symbols = Symbols;
    dest.Coefficient = Coefficient;
    dest.LeadingOne = LeadingOne;
    dest.DigitsEnabled = DigitsEnabled;
    dest.ElementsEnabled = ElementsEnabled;
    dest.OpenParenEnabled = OpenParenEnabled;
    dest.CloseParenEnabled = CloseParenEnabled;
    dest.ChargesEnabled = ChargesEnabled;
}

void TFormula::SplitText(char* formulaField, char* chargeField) const {
    const int n = Length();
    if (n == 0)
        return;
    int k = n - 1;
    while (k > 0 && Symbols[static_cast<std::size_t>(k)].Kind == skSuperscript)
        --k;
    WriteRun(Symbols, 0, k + 1, formulaField);
    WriteRun(Symbols, k + 1, n, chargeField);
}

void TFormula::ChargeText(char* dest) const {
    int n = 0;
    for (const TSymbol& symbol : Symbols)
        if (symbol.Kind == skSuperscript && n < MaxFormulaText)
            dest[n++] = symbol.Char;
    dest[n] = '\0';
}

void TFormula::Draw(TDC& dc, int& x, int& y, int shift) const { DrawSymbols(dc, Symbols, x, y, shift); }

std::string TFormula::Text() const {
    std::string text;
    std::transform(Symbols.begin(), Symbols.end(), std::back_inserter(text),
                   [](const TSymbol& s) { return s.Char; });
    return text;
}

TFormula SpeciesFormula(std::string_view formulaText, int charge) {
    TFormula formula;
    for (char c : formulaText)
        formula.Symbols.emplace_back(c, FormulaTextKind(c));
    char display[FieldSize] = {};
    WriteChargeDecimal(display, charge);
    ChargeToDisplay(display);
    for (const char* c = display; *c; ++c)
        formula.Symbols.emplace_back(*c, skSuperscript);
    return formula;
}
