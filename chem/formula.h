#pragma once

#include "chem/symbol.h"

#include <string>
#include <string_view>
#include <vector>

class TDC;

// One substance of an equation being built: its characters in writing order, the formula text
// first and the charge characters last, and its coefficient, which is no character of it. The five flags are
// the input state of the keyboards that edit one formula at a time; they travel with the formula so that Undo
// restores them.
struct TFormula {
    std::vector<TSymbol> Symbols;
    bool DigitsEnabled = false;
    bool ElementsEnabled = false;
    bool OpenParenEnabled = false;
    bool CloseParenEnabled = false;
    bool ChargesEnabled = false;
    // 1 unless a balanced answer gives it another, up to MaxCoefficient.
    int Coefficient = 1;
    // A "1" written as the first digit of a coefficient from 10 to 19 and waiting for the second;
    // Coefficient is still 1, and the "1" is shown before the formula that is not begun yet.
    bool LeadingOne = false;

    // Replaces dest's symbols and coefficient (LeadingOne too) with copies of these and copies the
    // five flags.
    void CopyTo(TFormula& dest) const;
    // Writes the formula text and the trailing run of superscript symbols (the charge) into two
    // zeroed 10-byte fields; symbol 0 always stays in the formula text.
    void SplitText(char* formulaField, char* chargeField) const;
    // All superscript symbols, as one NUL-terminated text in a 10-byte destination.
    void ChargeText(char* dest) const;
    // Draws the symbols in order with the same pen, a charge of one as its sign alone, counts
    // lowered and charges raised by shift.
    void Draw(TDC& dc, int& x, int& y, int shift = ScriptShift) const;

    int Length() const { return static_cast<int>(Symbols.size()); }
    // The characters of all symbols, in order.
    std::string Text() const;
};

// A species as the keyboard would build it: the formula text with its count digits lowered, then
// the display form of the charge raised ("SO4" and -2 give SO4 with the 4 lowered and "2-" raised).
TFormula SpeciesFormula(std::string_view formulaText, int charge);
