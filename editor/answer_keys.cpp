#include "editor/answer_keys.h"

#include "answer/key_entry.h"

namespace {

void AddSide(std::vector<std::string>& keys, const std::vector<TSpecies>& side) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (i > 0)
            keys.push_back("+");
        for (std::string& key : SubstanceKeys(side[i].Formula, side[i].Charge))
            keys.push_back(std::move(key));
    }
}

} // namespace

std::optional<std::vector<std::string>> EquationKeys(const TSpeciesEquation& equation) {
    std::vector<std::string> keys;
    AddSide(keys, equation.Reactants);
    keys.push_back("->");
    AddSide(keys, equation.Products);
    // Tried on a keyboard of its own first, so that a refused key never leaves half an answer;
    // keys that are all allowed must also have made exactly this equation.
    TEquation trial;
    TEquationKeyboard keyboard(trial, TKeyboardVariant::QuestionEditor);
    if (!EnterKeys(keyboard, KeyboardLayout(TKeyboardDialog::QuestionEditor), keys) ||
        SpeciesEquation(trial.ToText()) != equation)
        return std::nullopt;
    return keys;
}

std::optional<std::vector<std::string>> StoredAnswerKeys(const TReaction& reaction) {
    return EquationKeys(SpeciesEquation(EquationText(reaction)));
}
