#pragma once
// The plain text notation of equations used for accessible texts and the library text format:
// species joined by " + ", sides by " -> ", a charge of +-1 written "+" or "-" and any other as
// "^" with its display form ("Ag+ + Cl- -> AgCl", "Fe^3+", "SO4^2-"). A lone element with a count
// takes "^" before a charge of +-1 too ("Fe3^+"), since "Fe3+" reads as Fe^3+ to a teacher. An equation's
// coefficients other than 1 stand before their species ("Fe^3+ + 3 OH- -> Fe(OH)3"). A "no
// reaction" is written "NR" in place of the products ("NaCl + KNO3 -> NR"), or alone ("NR").

#include "chem/equation.h"
#include "chem/equation_text.h"

#include <string>
#include <string_view>

// Whether formula is one element symbol and a count digit ("Fe3", "S2"): the formulas before which
// "+" or "-" alone is ambiguous.
bool IsLoneElementWithCount(std::string_view formula);
// One species: its formula text followed by its charge, given as any charge text.
std::string SpeciesNotation(std::string_view formula, const char* chargeText);
// One formula in the library text notation, its charge as scoring reads it ("SO4^2-").
std::string FormulaNotation(const TFormula& formula);
// The used slots of an equation text (charges in any text form).
std::string EquationNotation(const TEquationText& text);
// The used slots as a line of plain text shows them to the student: counts and charges as
// subscript and superscript characters, a coefficient before its species with a thin space
// ("Fe³⁺ + 3 OH⁻ -> Fe(OH)₃"); "no reaction" in words.
std::string EquationDisplay(const TEquationText& text);
// An equation being built, as far as it goes ("Ag+ + Cl- ->").
std::string EquationNotation(const TEquation& equation);
