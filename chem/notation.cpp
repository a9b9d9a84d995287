#include "chem/notation.h"

#include "chem/charge.h"

#include <cstring>
#include <vector>

namespace {

std::string JoinSide(const std::vector<std::string>& species) {
    std::string side;
    for (const std::string& s : species)
        side += (side.empty() ? "" : " + ") + s;
    return side;
}

std::string JoinSides(const std::string& reactants, bool arrow, const std::string& products) {
    std::string text = reactants;
    if (arrow)
        text += products.empty() ? " ->" : " -> " + products;
    return text;
}

// A coefficient other than 1 before its species ("3 OH-"); alone while its formula is not begun.
std::string WithCoefficient(int coefficient, const std::string& species) {
    if (coefficient == 1)
        return species;
    return std::to_string(coefficient) + (species.empty() ? "" : " " + species);
}

} // namespace

std::string SpeciesNotation(std::string_view formula, const char* chargeText) {
    char charge[24];
    std::snprintf(charge, sizeof charge, "%s", chargeText);
    ChargeToDisplay(charge, sizeof charge);
    std::string text(formula);
    if (std::strcmp(charge, "+") == 0 || std::strcmp(charge, "-") == 0)
        return text + charge;
    return *charge ? text + "^" + charge : text;
}

std::string FormulaNotation(const TFormula& formula) {
    char text[FieldSize] = {};
    char charge[FieldSize] = {};
    formula.SplitText(text, charge);
    return SpeciesNotation(text, charge);
}

std::string EquationNotation(const TEquationText& text) {
    std::vector<std::string> sides[2];
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            if (text.Formula(side, i)[0] != '\0')
                sides[side == TSide::Products].push_back(WithCoefficient(
                    text.Coefficient(side, i), SpeciesNotation(FieldContents(text.Formula(side, i)),
                                                               FieldContents(text.Charge(side, i)).c_str())));
    return JoinSides(JoinSide(sides[0]), true, JoinSide(sides[1]));
}

std::string EquationNotation(const TEquation& equation) {
    std::vector<std::string> sides[2];
    const std::vector<TFormula>* formulas[2] = {&equation.Reactants, &equation.Products};
    for (int s = 0; s < 2; ++s)
        for (const TFormula& formula : *formulas[s])
            sides[s].push_back(
                formula.LeadingOne ? "1" : WithCoefficient(formula.Coefficient, FormulaNotation(formula)));
    std::string text = JoinSides(JoinSide(sides[0]), equation.ArrowEntered, JoinSide(sides[1]));
    // A formula just started with "+" leaves the separator's trailing space.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}
