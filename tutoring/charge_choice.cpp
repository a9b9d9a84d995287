#include "tutoring/charge_choice.h"

#include "chem/charge.h"
#include "chem/limits.h"
#include "chem/spoken.h"
#include "tutoring/searches.h"

namespace {

void RemoveCharge(TFormula& formula, std::size_t keep) {
    while (formula.Symbols.size() > keep && formula.Symbols.back().Kind == skSuperscript)
        formula.Symbols.pop_back();
}

void AppendCharge(TFormula& formula, std::string_view choice) {
    for (char c : choice)
        formula.Symbols.emplace_back(c, skSuperscript);
}

} // namespace

std::string ChargeListName(const TFormula& formula) {
    return "Charge of " + Spoken(ScoredFormulaText(formula));
}

std::string ShownCharge(const TFormula& formula) {
    char charge[FieldSize] = {};
    formula.ChargeText(charge);
    return *charge ? charge : "0";
}

std::string SignedChoice(std::string_view choice) {
    return std::to_string(ChargeFromText(std::string(choice).c_str()));
}

bool ChooseCharge(TFormula& formula, std::string_view choice, std::string_view correctCharge) {
    RemoveCharge(formula, 1);
    if (choice != "0")
        AppendCharge(formula, choice);
    return SignedChoice(choice) == correctCharge;
}

std::string RightChoiceText(std::string_view choice) {
    return "Very good. " + std::string(choice) + " is the correct charge.";
}

std::string WrongChoiceText(std::string_view choice) {
    return "Sorry. " + std::string(choice) + " is not the correct charge. Try again.";
}

void ApplyCharge(TFormula& species, std::string_view choice) {
    if (choice == "0" || species.Symbols.empty())
        return;
    RemoveCharge(species, 0);
    AppendCharge(species, choice);
}
