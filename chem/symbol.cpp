#include "chem/symbol.h"

#include "chem/dc.h"

void TSymbol::Draw(TDC& dc, int& x, int& y) const {
    const std::string_view text(&Char, 1);
    switch (Kind) {
    case skNormal:
        return PutText(dc, x, y, text);
    case skSubscript:
        return PutText(dc, x, y + 3, text, TScript::Subscript);
    case skSuperscript:
        return PutText(dc, x, y - 3, text, TScript::Superscript);
    default:
        // A kind no key makes takes its room and shows nothing.
        x += dc.GetTextExtent(text).Width;
    }
}
