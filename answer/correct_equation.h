#pragma once
// The equation a question is answered against. In the balanced mode the student writes the
// coefficients of the smallest whole balance of the reaction's stored equation; an equation
// without one unique smallest balance (or whose balance needs a coefficient above MaxCoefficient)
// is asked without coefficients, since no single answer could be called right.

#include "chem/equation_text.h"
#include "library/reaction.h"

enum class TEquationMode { Plain, Balanced };

inline constexpr const char* WithoutCoefficientsText = "Write this equation without coefficients.";

struct TCorrectEquation {
    // The stored equation, charges as signed decimals; in Balanced mode with its coefficients.
    TEquationText Text;
    // How this question is asked and scored.
    TEquationMode Mode = TEquationMode::Plain;
    // The quiz is in the balanced mode but this equation is asked without coefficients: the answer
    // dialog says WithoutCoefficientsText.
    bool WithoutCoefficients = false;
};

TCorrectEquation CorrectEquation(const TReaction& reaction, TEquationMode mode);
