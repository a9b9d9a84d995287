#pragma once
// The layout of an equation held as texts on one line: coefficients before their substances, count
// digits lowered by d, charges raised by d, " + " between substances and " -> " after the last
// reactant, followed by "no reaction" where that is the answer.

#include "chem/equation_text.h"

class TDC;

enum class TSeparators {
    // " + " only after a slot whose formula text is not empty (the result dialog).
    AfterUsedSlots,
    // " + " after every slot that is not the last of its side (the reaction list).
    AfterEverySlot,
};

// Lays out text from the pen (x, y), drawing each item on dc and advancing x by its measured
// width. The charge texts must already be in the display form.
void DrawEquationLine(TDC& dc, const TEquationText& text, int& x, int y, int d,
                      TSeparators separators = TSeparators::AfterUsedSlots);

// A coefficient other than 1 before its formula, in the formula's size and followed by a thin
// space ("3 OH-"), at the pen; a coefficient of 1 is not written.
void PutCoefficient(TDC& dc, int& x, int y, int coefficient);

// The line height of the text layouts: the height of "X".
int LineHeight(TDC& dc);

// The height of a line DrawEquationLine draws with d on dc: from the top of its charges, d above
// its pen, to the foot of its formulas or of its charges, whichever is lower.
int EquationLineHeight(TDC& dc, int d);
