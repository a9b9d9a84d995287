#pragma once
// What the teacher's assistant adds to the question editor: a suggested answer entered on the
// editor's keyboard, and the question asked before an equation that cannot be balanced is saved.

#include "editor/reaction_form.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keys that enter the suggested answer of question on the question editor's keyboard from its
// start state, or nothing when there is no suggestion or the keyboard could not enter it (a count
// or charge with no key).
std::optional<std::vector<std::string>> SuggestedAnswerKeys(std::string_view question);

// The question to ask before saving a form whose equation cannot be balanced, or nothing when it
// can be.
std::optional<std::string> CannotBalanceQuestion(const TReactionForm& form);
