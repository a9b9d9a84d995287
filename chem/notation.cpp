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

// A "no reaction" (noReaction, in the words of the text) takes the place of the products, and
// stands alone where there are no reactants.
std::string JoinSides(const std::string& reactants, bool arrow, const std::string& products,
                      std::string_view noReaction = {}) {
    if (!noReaction.empty())
        return reactants.empty() ? std::string(noReaction) : reactants + " -> " + std::string(noReaction);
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

// A digit lowered or raised as a plain text can show it: U+2080 to U+2089, or the superscript
// digits, whose 1, 2 and 3 sit in Latin-1.
std::string ScriptDigit(char digit, bool raised) {
    static constexpr const char* Lowered[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                              "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    static constexpr const char* Raised[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                             "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    return (raised ? Raised : Lowered)[digit - '0'];
}

std::string SpeciesDisplay(const char* formula, const char* chargeText) {
    std::string text;
    for (const char* c = formula; *c; ++c)
        text += *c >= '0' && *c <= '9' ? ScriptDigit(*c, false) : std::string(1, *c);
    char charge[24];
    std::snprintf(charge, sizeof charge, "%s", chargeText);
    ChargeToDisplay(charge, sizeof charge);
    for (const char* c = charge; *c; ++c)
        text += *c == '+' ? "\u207A" : *c == '-' ? "\u207B" : ScriptDigit(*c, true);
    return text;
}

} // namespace

bool IsLoneElementWithCount(std::string_view formula) {
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    std::size_t symbol = formula.size() == 3 && lower(formula[1]) ? 2 : 1;
    return formula.size() == symbol + 1 && upper(formula[0]) && formula[symbol] >= '2' &&
           formula[symbol] <= '9';
}

std::string SpeciesNotation(std::string_view formula, const char* chargeText) {
    char charge[24];
    std::snprintf(charge, sizeof charge, "%s", chargeText);
    ChargeToDisplay(charge, sizeof charge);
    std::string text(formula);
    if (std::strcmp(charge, "+") == 0 || std::strcmp(charge, "-") == 0)
        return text + (IsLoneElementWithCount(formula) ? "^" : "") + charge;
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
    return JoinSides(JoinSide(sides[0]), true, JoinSide(sides[1]), text.NoReaction ? NoReactionNotation : "");
}

std::string EquationDisplay(const TEquationText& text) {
    std::vector<std::string> sides[2];
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            if (const int coefficient = text.Coefficient(side, i); text.Formula(side, i)[0] != '\0')
                sides[side == TSide::Products].push_back(
                    (coefficient == 1 ? "" : std::to_string(coefficient) + "\u2009") +
                    SpeciesDisplay(FieldContents(text.Formula(side, i)).c_str(),
                                   FieldContents(text.Charge(side, i)).c_str()));
    return JoinSides(JoinSide(sides[0]), true, JoinSide(sides[1]), text.NoReaction ? NoReactionWords : "");
}

std::string EquationNotation(const TEquation& equation) {
    std::vector<std::string> sides[2];
    const std::vector<TFormula>* formulas[2] = {&equation.Reactants, &equation.Products};
    for (int s = 0; s < 2; ++s)
        for (const TFormula& formula : *formulas[s])
            sides[s].push_back(
                formula.LeadingOne ? "1" : WithCoefficient(formula.Coefficient, FormulaNotation(formula)));
    std::string text = JoinSides(JoinSide(sides[0]), equation.ArrowEntered, JoinSide(sides[1]),
                                 equation.NoReaction ? NoReactionNotation : "");
    // A formula just started with "+" leaves the separator's trailing space.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}
