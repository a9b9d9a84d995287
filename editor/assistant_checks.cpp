#include "editor/assistant_checks.h"

#include "answer/key_entry.h"
#include "assistant/balance.h"
#include "assistant/suggest.h"

#include <cstring>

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

TSuggestedAnswer SuggestedAnswer(std::string_view question) {
    const TDerivation derivation = Derive(question);
    if (derivation.Verdict == TVerdict::NoReaction)
        return {{}, NoReactionMessage, "Suggest"};
    if (derivation.Verdict != TVerdict::Reaction)
        return {{}, CannotSuggestMessage, "Information"};
    std::vector<std::string> keys;
    AddSide(keys, derivation.Net.Reactants);
    keys.push_back("->");
    AddSide(keys, derivation.Net.Products);
    // Tried on a keyboard of its own first, so that a refused key never leaves half an answer.
    TEquation trial;
    TEquationKeyboard keyboard(trial, TKeyboardVariant::QuestionEditor);
    if (!EnterKeys(keyboard, KeyboardLayout(TKeyboardDialog::QuestionEditor), keys))
        return {{}, CannotSuggestMessage, "Information"};
    return {keys, {}, {}};
}

std::int32_t StartingType(const TReactionForm& form, std::int32_t fallback, const TReactionForm* before) {
    const TSpeciesEquation answer = SpeciesEquation(form.Equation);
    if (before && SameSpecies(answer, SpeciesEquation(before->Equation)))
        return fallback;
    const TDerivation derivation =
        Derive(std::string_view(form.Question, strnlen(form.Question, QuestionSize)));
    return derivation.Verdict == TVerdict::Reaction && SameSpecies(derivation.Net, answer) ? derivation.Type
                                                                                           : fallback;
}

std::optional<std::string> CannotBalanceQuestion(const TReactionForm& form) {
    const std::optional<std::string> reason = CannotBalanceReason(form.Equation);
    if (!reason)
        return std::nullopt;
    return "This equation cannot be balanced: " + *reason + ". Save it anyway?";
}
