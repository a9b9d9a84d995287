#pragma once
// The lines of the tutoring dialogs' message windows, with the formulas in them as drawn symbols,
// and their drawing and their plain text for screen readers.

#include "chem/formula.h"

#include <string>
#include <string_view>
#include <vector>

class TDC;

struct TLine {
    std::vector<TSymbol> Symbols;
};
using TLines = std::vector<TLine>;

// The explanation above a compound to dissociate; word is "reactant" or "product".
TLines HintLines(const TFormula& formula, std::string_view word);
// The explanation once the compound is dissociated.
TLines SelectLines();
// A formula on its own line; none gives one empty line.
TLines BlankLines(const TFormula* formula);
// The oxidation-number dialog's message about the student's formula.
TLines StaticLines(const TFormula& formula);
// The wrong-substance dialog's message about the student's formula.
TLines WrongSubstanceLines(const TFormula& formula, bool reactantSide);
TLines MissingSubstanceLines(bool reactantSide);

// Draws the lines from (x, 0), one and a half letter heights apart; every line after the first
// starts at 0.
void DrawLines(TDC& dc, const TLines& lines, int x = 0);
// The lines as a screen reader gets them, one a line: a raised charge in the library text
// notation ("SO4^2-", "Ag+").
std::string LinesNotation(const TLines& lines);
