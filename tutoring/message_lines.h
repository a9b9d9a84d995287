#pragma once
// The lines of the tutoring dialogs' message windows, with the formulas in them as drawn symbols,
// and their drawing and their plain text for screen readers.

#include "chem/formula.h"
#include "tutoring/reasons.h"

#include <string>
#include <string_view>
#include <vector>

class TDC;

// A line of text that may hold one formula, the symbols [FormulaBegin, FormulaEnd).
struct TLine {
    std::vector<TSymbol> Symbols;
    std::size_t FormulaBegin = 0;
    std::size_t FormulaEnd = 0;
};
using TLines = std::vector<TLine>;

// The explanation above a compound to dissociate; word is "reactant" or "product".
TLines HintLines(const TFormula& formula, std::string_view word);
// The explanation once the compound is dissociated.
TLines SelectLines();
// A formula on its own line; none gives one empty line.
TLines BlankLines(const TFormula* formula);
// The charge dialog's message about the student's formula.
TLines StaticLines(const TFormula& formula);
// The wrong-substance dialog's message about the student's formula; a repeated one is already in
// the answer.
TLines WrongSubstanceLines(const TFormula& formula, bool reactantSide, bool repeated);
TLines MissingSubstanceLines(bool reactantSide);
// A reason below the wrong-substance message: its species, then its text, broken after the
// first colon or semicolon so that it fits the message window.
TLines ReasonLines(const TReason& reason);
// Lines of plain text, the hints of the missing-substance dialog.
TLines TextLines(const std::vector<std::string>& texts);

// Draws the lines from (x, 0), text in text's font and the formulas in formula's, each line one and
// a half letter heights of its tallest font below the last; every line after the first starts at
// 0. The devices align what they draw on a common baseline.
void DrawLines(TDC& text, TDC& formula, const TLines& lines, int x = 0);
// The height DrawLines takes.
int LinesHeight(TDC& text, TDC& formula, const TLines& lines);
// The lines as a screen reader gets them, one a line: a raised charge in the library text
// notation ("SO4^2-", "Ag+").
std::string LinesNotation(const TLines& lines);
