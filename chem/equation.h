#pragma once

#include "chem/equation_text.h"
#include "chem/formula.h"

#include <vector>

class TDC;

// The equation being built on a keyboard. The seven input flags say which keys are enabled and
// travel with every undo snapshot; ArrowEntered makes the product side the current side.
// NoReaction makes the answer "no reaction": the reactants written before it, if any, are what
// does not react, and nothing follows.
struct TEquation {
    std::vector<TFormula> Reactants;
    std::vector<TFormula> Products;
    bool DigitsEnabled = false;
    bool ElementsEnabled = false;
    bool OpenParenEnabled = false;
    bool CloseParenEnabled = false;
    bool PlusEnabled = false;
    bool ChargesEnabled = false;
    bool ArrowEnabled = false;
    bool ArrowEntered = false;
    bool NoReaction = false;

    // Replaces dest's formulas with copies of these formulas' symbols and coefficients (their own
    // flags left cleared) and copies ArrowEntered, NoReaction and the seven input flags.
    void CopyTo(TEquation& dest) const;

    std::vector<TFormula>& Formulas(TSide side) { return side == TSide::Reactants ? Reactants : Products; }
    const std::vector<TFormula>& Formulas(TSide side) const {
        return side == TSide::Reactants ? Reactants : Products;
    }
    std::vector<TFormula>& CurrentSide() { return ArrowEntered ? Products : Reactants; }
    const std::vector<TFormula>& CurrentSide() const { return ArrowEntered ? Products : Reactants; }
    // The last formula of the current side; the side must not be empty.
    TFormula& CurrentFormula() { return CurrentSide().back(); }
    const TFormula& CurrentFormula() const { return CurrentSide().back(); }

    // Removes the formulas that hold no symbol, the one a "+" or "->" just started included.
    void RemoveEmptyFormulas();

    // The equation as an equation text: SplitText of the first five formulas of each side into
    // their slots, with their coefficients. Formulas after the fifth of a side do not fit and are left out.
    TEquationText ToText() const;

    // Draws the whole equation on one line: " + " between formulas, " -> " after the last
    // reactant once the arrow is entered; "no reaction" after " -> ", or alone without reactants.
    void Draw(TDC& dc, int& x, int& y) const;
};
