#include "tutoring/hints.h"

#include "answer/scoring.h"
#include "assistant/formula_atoms.h"
#include "chem/charge.h"

std::vector<std::string> SubstanceHints(std::string_view formula, int charge, TSide side) {
    const std::string kind = charge > 0   ? "a positive ion"
                             : charge < 0 ? "a negative ion"
                                          : "a substance without a charge";
    std::vector<std::string> hints{"The missing " +
                                   std::string(side == TSide::Reactants ? "reactant" : "product") + " is " +
                                   kind + "."};
    const TAtoms atoms = FormulaAtoms(formula);
    if (!atoms.Fault.empty() || atoms.Counts.empty())
        return hints;
    std::string elements;
    for (std::size_t i = 0; i < atoms.Counts.size(); ++i) {
        if (i > 0)
            elements += i + 1 == atoms.Counts.size() ? " and " : ", ";
        elements += atoms.Counts[i].first;
    }
    hints.push_back("It contains " + elements + ".");
    return hints;
}

std::vector<std::string> MissingSubstanceHints(const TReaction& reaction, const TEquation& answer,
                                               TSide side) {
    TEquationText correctText;
    TEquationText answerText;
    BuildTexts(reaction, answer, correctText, answerText);
    ScoreAnswer(correctText, answerText);
    for (int i = 0; i < SlotsPerSide; ++i)
        if (const char* formula = correctText.Formula(side, i); *formula)
            return SubstanceHints(formula, ChargeFromText(correctText.Charge(side, i)), side);
    return {};
}
