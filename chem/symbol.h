#pragma once

#include <cstdint>
#include <span>

class TDC;

// How a symbol sits on the line.
enum TSymbolKind : std::int32_t {
    skSuperscript = 0, // a character of a charge, raised
    skSubscript = 1,   // a count digit, lowered
    skNormal = 2,      // an element letter or a parenthesis
};

// How far a count digit is lowered and a charge raised in the views of formulas being built.
inline constexpr int ScriptShift = 3;

// How a character of a formula text is set: a digit there is always a count, lowered ("C10H22"
// lowers its 1, 0, 2 and 2); letters and parentheses sit on the line.
constexpr TSymbolKind FormulaTextKind(char c) { return c >= '0' && c <= '9' ? skSubscript : skNormal; }

// One character of an equation being built.
struct TSymbol {
    char Char;
    std::int32_t Kind;

    TSymbol(char c, std::int32_t kind) : Char(c), Kind(kind) {}
    bool operator==(const TSymbol&) const = default;

    // Draws the character at the pen, shift lower or higher by kind, and advances x by its width.
    void Draw(TDC& dc, int& x, int& y, int shift = ScriptShift) const;
};

// Draws symbols in order with the same pen. A charge of one is drawn as its sign alone, as the
// display form writes it: the 1 of a raised "1+" or "1-" (the charge keys' labels) is not drawn
// and takes no room.
void DrawSymbols(TDC& dc, std::span<const TSymbol> symbols, int& x, int& y, int shift = ScriptShift);
// Whether DrawSymbols draws symbol i of symbols: every one but the 1 of a charge of one.
bool IsDrawn(std::span<const TSymbol> symbols, std::size_t i);
