#include "chem/symbol.h"

#include "chem/dc.h"

void TSymbol::Draw(TDC& dc, int& x, int& y) const {
    const std::string_view text(&Char, 1);
    TScript script = TScript::Normal;
    switch (Kind) {
    case skNormal:
        dc.TextOut(x, y, text);
        break;
    case skSubscript:
        script = TScript::Subscript;
        dc.TextOut(x, y + 3, text, script);
        break;
    case skSuperscript:
        script = TScript::Superscript;
        dc.TextOut(x, y - 3, text, script);
        break;
    default:
        break;
    }
    x += dc.GetTextExtent(text, script).Width;
}
