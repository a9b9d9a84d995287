#include "chem/symbol.h"

#include "chem/dc.h"

void TSymbol::Draw(TDC& dc, int& x, int& y, int shift) const {
    const std::string_view text(&Char, 1);
    switch (Kind) {
    case skNormal:
        return PutText(dc, x, y, text);
    case skSubscript:
        return PutText(dc, x, y + shift, text, TScript::Subscript);
    case skSuperscript:
        return PutText(dc, x, y - shift, text, TScript::Superscript);
    default:
        // A kind no key makes takes its room and shows nothing.
        x += dc.GetTextExtent(text).Width;
    }
}

namespace {

bool IsRaised(std::span<const TSymbol> symbols, std::size_t i) {
    return i < symbols.size() && symbols[i].Kind == skSuperscript;
}

} // namespace

// All but the 1 of a raised run that is exactly "1+" or "1-".
bool IsDrawn(std::span<const TSymbol> symbols, std::size_t i) {
    return !(symbols[i].Kind == skSuperscript && symbols[i].Char == '1' && IsRaised(symbols, i + 1) &&
             (symbols[i + 1].Char == '+' || symbols[i + 1].Char == '-') && !IsRaised(symbols, i + 2) &&
             (i == 0 || !IsRaised(symbols, i - 1)));
}

void DrawSymbols(TDC& dc, std::span<const TSymbol> symbols, int& x, int& y, int shift) {
    for (std::size_t i = 0; i < symbols.size(); ++i)
        if (IsDrawn(symbols, i))
            symbols[i].Draw(dc, x, y, shift);
}
