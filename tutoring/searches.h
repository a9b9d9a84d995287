#pragma once
// The searches of the tutoring loop over one side of the live answer.

#include "chem/equation_text.h"
#include "chem/formula.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The formula text that scoring compares: SplitText's, so that a species that is only a charge
// ("2-") still has one ("2").
std::string ScoredFormulaText(const TFormula& formula);

// The index of the first formula of the side whose scored formula text is text; -1 when none.
int FindByFormulaText(const std::vector<TFormula>& side, std::string_view text);

// The index of a compound of the side that may hold the missing substance text (-1 when none): the
// first formula, in order, whose text contains it as a plain substring. The search stops at the
// first formula that is the substance itself or a single element; a formula for which passOver is
// true is not offered.
int FindDissociable(const std::vector<TFormula>& side, std::string_view text,
                    const std::function<bool(int index)>& passOver);

// Whether the formula, its text and its charge, is a species of the side of the correct equation.
bool IsSpeciesOf(const TEquationText& correct, TSide side, const TFormula& formula);
// Whether the formula at index stands, text and charge, earlier on its side too.
bool IsRepeated(const std::vector<TFormula>& side, int index);

// At most one capital letter: O2 is a single element, ZnCl2 a compound.
bool IsSingleElement(std::string_view text);
