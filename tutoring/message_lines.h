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
// What the wrong-substance dialog asks of the student's formula: to enter it again or delete it,
// or, where only deleting it is right, to delete it: a species already in the answer, one that is
// left out for a reason (a spectator ion).
enum class TWrongSubstance { Reenter, Repeated, Delete };
TLines WrongSubstanceLines(const TFormula& formula, bool reactantSide, TWrongSubstance wrong);
TLines MissingSubstanceLines(bool reactantSide);
// A reason below the wrong-substance message, one sentence: its species, then its text.
TLine ReasonLine(const TReason& reason);
// The balance dialog's message about the answer as it stands: the first thing that does not
// balance, or that it balances once every coefficient is the one correct gives it; with hint, below
// it the coefficient to change, its species drawn as a formula.
TLines BalanceLines(const TEquationText& correct, const TEquationText& answer, bool hint);
// Lines of plain text, the hints of the missing-substance dialog.
TLines TextLines(const std::vector<std::string>& texts);

// Draws the lines from (x, 0) within width, text in text's font and the formulas in formula's, each
// row one and a half letter heights of its tallest font below the last; every row after the first
// starts at 0. A line wider than width goes on in a row below from after its last space that fits,
// so a sentence is cut off nowhere. The devices align what they draw on a common baseline.
void DrawLines(TDC& text, TDC& formula, const TLines& lines, int width, int x = 0);
// The height DrawLines takes.
int LinesHeight(TDC& text, TDC& formula, const TLines& lines, int width);
// The lines as a screen reader gets them, one a line: a raised charge in the library text
// notation ("SO4^2-", "Ag+").
std::string LinesNotation(const TLines& lines);
