#include "editor/assistant_checks.h"

#include "assistant/balance.h"
#include "assistant/suggest.h"
#include "editor/answer_keys.h"

std::optional<std::vector<std::string>> SuggestedAnswerKeys(std::string_view question) {
    const std::optional<TSuggestion> suggestion = Suggest(question);
    if (!suggestion)
        return std::nullopt;
    return EquationKeys(suggestion->Net);
}

std::optional<std::string> CannotBalanceQuestion(const TReactionForm& form) {
    const std::optional<std::string> reason = CannotBalanceReason(form.Equation);
    if (!reason)
        return std::nullopt;
    return "This equation cannot be balanced: " + *reason + ". Save it anyway?";
}
