#pragma once
// What the teacher's assistant adds to the question editor: a suggested answer entered on the
// editor's keyboard, the type a suggested answer starts on, and the question asked before an
// equation that cannot be balanced is saved.

#include "editor/reaction_form.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What "Suggest" does for a question.
struct TSuggestedAnswer {
    // The keys that enter the answer on the question editor's keyboard from its start state;
    // empty when there is none to enter.
    std::vector<std::string> Keys;
    // The box to show instead, when there are no keys: that the substances do not react, or that
    // there is no suggestion (or the keyboard could not enter it: a count or charge with no key),
    // with the reason after it where the assistant declined.
    std::string Message;
    std::string_view Caption;
};
TSuggestedAnswer SuggestedAnswer(std::string_view question);

// The type the type dialog starts on for a form the question editor accepted: the kind of the
// assistant's suggestion when the form's answer is that suggestion, else fallback. Editing a
// record (before), an answer left as it was keeps the record's type: the teacher chose it.
std::int32_t StartingType(const TReactionForm& form, std::int32_t fallback,
                          const TReactionForm* before = nullptr);

// The question to ask before saving a form whose equation cannot be balanced, or nothing when it
// can be.
std::optional<std::string> CannotBalanceQuestion(const TReactionForm& form);
