#include "editor/assistant_checks.h"

#include "assistant/balance.h"
#include "assistant/suggest.h"
#include "editor/answer_keys.h"

#include <cstring>

namespace {

// A reason as a sentence of its own: "Three reactants.", "Did you mean AgNO3?" stays as it is.
std::string Sentence(std::string reason) {
    if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z')
        reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
    if (!reason.empty() && reason.back() != '?')
        reason += '.';
    return reason;
}

} // namespace

TSuggestedAnswer SuggestedAnswer(std::string_view question) {
    const TDerivation derivation = Derive(question);
    if (derivation.Verdict == TVerdict::NoReaction) {
        // The reactants as the question writes them, then "no reaction".
        std::optional<std::vector<std::string>> keys =
            EquationKeys({derivation.Molecular.Reactants, {}}, true);
        if (!keys)
            return {{}, std::string(NoReactionMessage), "Suggest"};
        return {std::move(*keys), {}, {}};
    }
    if (derivation.Verdict != TVerdict::Reaction)
        return {{}, std::string(CannotSuggestMessage) + "\n\n" + Sentence(derivation.Reason), "Information"};
    std::optional<std::vector<std::string>> keys = EquationKeys(derivation.Net);
    if (!keys)
        return {{}, std::string(CannotSuggestMessage), "Information"};
    return {std::move(*keys), {}, {}};
}

std::int32_t StartingType(const TReactionForm& form, std::int32_t fallback, const TReactionForm* before) {
    const TSpeciesEquation answer = SpeciesEquation(form.Equation);
    if (before && SameSpecies(answer, SpeciesEquation(before->Equation)) &&
        form.Equation.NoReaction == before->Equation.NoReaction)
        return fallback;
    const TDerivation derivation =
        Derive(std::string_view(form.Question, strnlen(form.Question, QuestionSize)));
    if (form.Equation.NoReaction)
        return derivation.Verdict == TVerdict::NoReaction ? derivation.Type : fallback;
    return derivation.Verdict == TVerdict::Reaction && SameSpecies(derivation.Net, answer) ? derivation.Type
                                                                                           : fallback;
}

std::optional<std::string> CannotBalanceQuestion(const TReactionForm& form) {
    const std::optional<std::string> reason = CannotBalanceReason(form.Equation);
    if (!reason)
        return std::nullopt;
    return "This equation cannot be balanced: " + *reason + ". Save it anyway?";
}
