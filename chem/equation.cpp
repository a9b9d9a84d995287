#include "chem/equation.h"

#include "chem/dc.h"
#include "chem/equation_line.h"

#include <algorithm>

namespace {

void CopySide(const std::vector<TFormula>& from, std::vector<TFormula>& to) {
    to.clear();
    to.reserve(from.size());
    for (const TFormula& formula : from) {
        to.emplace_back().Symbols = formula.Symbols;
        to.back().Coefficient = formula.Coefficient;
        to.back().LeadingOne = formula.LeadingOne;
    }
}

void SplitSide(const std::vector<TFormula>& side, TEquationText& text, TSide which) {
    const int n = std::min<int>(static_cast<int>(side.size()), SlotsPerSide);
    for (int i = 0; i < n; ++i) {
        const TFormula& formula = side[static_cast<std::size_t>(i)];
        formula.SplitText(text.Formula(which, i), text.Charge(which, i));
        text.Coefficient(which, i) = formula.Coefficient;
    }
}

} // namespace

void TEquation::CopyTo(TEquation& dest) const {
    CopySide(Reactants, dest.Reactants);
    CopySide(Products, dest.Products);
    dest.ArrowEntered = ArrowEntered;
    dest.NoReaction = NoReaction;
    dest.DigitsEnabled = DigitsEnabled;
    dest.ElementsEnabled = ElementsEnabled;
    dest.OpenParenEnabled = OpenParenEnabled;
    dest.CloseParenEnabled = CloseParenEnabled;
    dest.PlusEnabled = PlusEnabled;
    dest.ChargesEnabled = ChargesEnabled;
    dest.ArrowEnabled = ArrowEnabled;
}

void TEquation::RemoveEmptyFormulas() {
    for (std::vector<TFormula>* side : {&Reactants, &Products})
        std::erase_if(*side, [](const TFormula& f) { return f.Symbols.empty(); });
}

TEquationText TEquation::ToText() const {
    TEquationText text;
    SplitSide(Reactants, text, TSide::Reactants);
    SplitSide(Products, text, TSide::Products);
    text.NoReaction = NoReaction;
    return text;
}

namespace {

void DrawFormula(TDC& dc, const TFormula& formula, int& x, int& y) {
    // A "1" waiting for its second digit is shown, though a finished coefficient of 1 is not.
    if (formula.LeadingOne)
        PutText(dc, x, y, "1");
    PutCoefficient(dc, x, y, formula.Coefficient);
    formula.Draw(dc, x, y);
}

} // namespace

void TEquation::Draw(TDC& dc, int& x, int& y) const {
    // "no reaction" stands alone where no reactant is written.
    const bool bare = NoReaction && std::all_of(Reactants.begin(), Reactants.end(),
                                                [](const TFormula& f) { return f.Symbols.empty(); });
    for (std::size_t i = 0; i < Reactants.size() && !bare; ++i) {
        DrawFormula(dc, Reactants[i], x, y);
        if (i + 1 < Reactants.size())
            PutText(dc, x, y, " + ");
        else if (ArrowEntered || NoReaction)
            PutText(dc, x, y, " -> ");
    }
    for (std::size_t j = 0; j < Products.size(); ++j) {
        DrawFormula(dc, Products[j], x, y);
        if (j + 1 < Products.size())
            PutText(dc, x, y, " + ");
    }
    if (NoReaction)
        PutText(dc, x, y, NoReactionWords);
}
