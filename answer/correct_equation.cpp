#include "answer/correct_equation.h"

#include "assistant/balance.h"
#include "chem/limits.h"

#include <algorithm>

TCorrectEquation CorrectEquation(const TReaction& reaction, TEquationMode mode) {
    TCorrectEquation correct;
    correct.Text = EquationText(reaction);
    // "No reaction" has no coefficients to write.
    if (mode == TEquationMode::Plain || correct.Text.NoReaction)
        return correct;
    const TBalance balance = Balance(SpeciesEquation(correct.Text));
    if (!balance.Sound() || balance.Reactions != 1 ||
        std::any_of(balance.Coefficients.begin(), balance.Coefficients.end(),
                    [](long long c) { return c > MaxCoefficient; })) {
        correct.WithoutCoefficients = true;
        return correct;
    }
    // Balance numbers the used slots, reactants first; SpeciesEquation skips the empty ones.
    std::size_t next = 0;
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            if (correct.Text.Formula(side, i)[0] != '\0')
                correct.Text.Coefficient(side, i) = static_cast<int>(balance.Coefficients[next++]);
    correct.Mode = TEquationMode::Balanced;
    return correct;
}
