#pragma once
// The scoring of an answer against the correct net ionic equation, both held as equation texts.

#include "chem/equation.h"
#include "chem/equation_text.h"
#include "library/reaction.h"

inline constexpr int MaxPoints = 3;

// Fills correctText from the reaction (charges as signed decimals) and answerText from the live
// answer (charges as entered).
void BuildTexts(const TReaction& reaction, const TEquation& answer, TEquationText& correctText,
                TEquationText& answerText);

// Awards a point for a right reactant side, one for at least one right product and one for a right
// product side; the order of the substances does not count. Leaves every charge text of both texts
// a signed decimal and clears the formula texts of the substances that matched, so that what stays
// is what the answer lacks (correctText) and what it has wrong (answerText).
int ScoreAnswer(TEquationText& correctText, TEquationText& answerText);
