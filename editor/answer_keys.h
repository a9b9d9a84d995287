#pragma once
// The keys that enter a known equation on the question editor's keyboard, from its start state,
// as the teacher would press them: a suggested answer, or the answer a reaction holds.

#include "assistant/species.h"
#include "library/reaction.h"

#include <optional>
#include <string>
#include <vector>

// The keys of the equation, or nothing when the keyboard could not have entered exactly it (a
// count or charge with no key, a formula the keyboard refuses). With noReaction the equation's
// reactants are followed by "no reaction" in place of its products.
std::optional<std::vector<std::string>> EquationKeys(const TSpeciesEquation& equation,
                                                     bool noReaction = false);

// The keys of the reaction's stored answer, its used slots in order, or nothing as above.
std::optional<std::vector<std::string>> StoredAnswerKeys(const TReaction& reaction);
