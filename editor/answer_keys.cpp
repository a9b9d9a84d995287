#include "editor/answer_keys.h"

#include "answer/key_entry.h"

#include <algorithm>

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

std::optional<std::vector<std::string>> EquationKeys(const TSpeciesEquation& equation, bool noReaction) {
    const TKeyboardLayout& layout = KeyboardLayout(TKeyboardDialog::QuestionEditor);
    std::vector<std::string> keys;
    AddSide(keys, equation.Reactants);
    if (noReaction) {
        keys.emplace_back(
            std::find_if(layout.Buttons.begin(), layout.Buttons.end(), [](const TKeyButton& key) {
                return key.Group == TKeyGroup::NoReaction;
            })->Label);
    } else {
        keys.push_back("->");
        AddSide(keys, equation.Products);
    }
    // Tried on a keyboard of its own first, so that a refused key never leaves half an answer;
    // keys that are all allowed must also have made exactly this equation.
    TEquation trial;
    TEquationKeyboard keyboard(trial, TKeyboardVariant::QuestionEditor);
    if (!EnterKeys(keyboard, layout, keys) || SpeciesEquation(trial.ToText()) != equation ||
        trial.NoReaction != noReaction)
        return std::nullopt;
    return keys;
}

std::optional<std::vector<std::string>> StoredAnswerKeys(const TReaction& reaction) {
    const TEquationText text = EquationText(reaction);
    return EquationKeys(SpeciesEquation(text), text.NoReaction);
}
