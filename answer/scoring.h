#pragma once
// The scoring of an answer against the correct net ionic equation, both held as equation texts.

#include "answer/correct_equation.h"
#include "chem/equation.h"
#include "chem/equation_text.h"
#include "library/reaction.h"

inline constexpr int MaxPoints = 3;

// Fills correctText from the reaction (charges as signed decimals) and answerText from the live
// answer (charges as entered).
void BuildTexts(const TReaction& reaction, const TEquation& answer, TEquationText& correctText,
                TEquationText& answerText);

// Awards a point for a right reactant side, one for at least one right product and one for a right
// product side; the order of the substances does not count. In Balanced mode an answer whose
// species earn 3 keeps them only when each species has the correct coefficient, else it earns 2.
// "No reaction" earns 3 against "no reaction", whatever reactants either writes, and 0 against
// any equation.
// Leaves every charge text of both texts
// a signed decimal and clears the formula texts of the substances that matched, so that what stays
// is what the answer lacks (correctText) and what it has wrong (answerText).
int ScoreAnswer(TEquationText& correctText, TEquationText& answerText,
                TEquationMode mode = TEquationMode::Plain);

// The scoring of the live answer against the question's correct equation: the texts are built
// afresh (correctText from correct, answerText from answer) and scored in correct's mode.
int ScoreLive(const TCorrectEquation& correct, const TEquation& answer, TEquationText& correctText,
              TEquationText& answerText);
