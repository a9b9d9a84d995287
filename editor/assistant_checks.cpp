#include "editor/assistant_checks.h"

#include "answer/key_entry.h"
#include "assistant/balance.h"
#include "assistant/suggest.h"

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

std::optional<std::vector<std::string>> SuggestedAnswerKeys(std::string_view question) {
    const std::optional<TSuggestion> suggestion = Suggest(question);
    if (!suggestion)
        return std::nullopt;
    std::vector<std::string> keys;
    AddSide(keys, suggestion->Net.Reactants);
    keys.push_back("->");
    AddSide(keys, suggestion->Net.Products);
    // Tried on a keyboard of its own first, so that a refused key never leaves half an answer.
    TEquation trial;
    TEquationKeyboard keyboard(trial, TKeyboardVariant::QuestionEditor);
    if (!EnterKeys(keyboard, KeyboardLayout(TKeyboardDialog::QuestionEditor), keys))
        return std::nullopt;
    return keys;
}

std::optional<std::string> CannotBalanceQuestion(const TReactionForm& form) {
    const std::optional<std::string> reason = CannotBalanceReason(form.Equation);
    if (!reason)
        return std::nullopt;
    return "This equation cannot be balanced: " + *reason + ". Save it anyway?";
}
