#include "chem/symbol.h"

#include "chem/dc.h"

void TSymbol::Draw(TDC& dc, int& x, int& y) const {
    const std::string_view text(&Char, 1);
    switch (Kind) {
    case skNormal:
        dc.TextOut(x, y, text);
        break;
    case skSubscript:
        dc.TextOut(x, y + 3, text);
        break;
    case skSuperscript:
        dc.TextOut(x, y - 3, text);
        break;
    default:
        break;
    }
    x += dc.GetTextExtent(text).Width;
}
