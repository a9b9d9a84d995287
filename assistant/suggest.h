#pragma once
// The suggested answer for a question written as reactants with states: the net ionic equation
// of a precipitation, an acid-base reaction, a gas-forming reaction or a single displacement,
// derived from the tables of chemistry_tables.h. Where the question's kind, a species or the
// chemistry is outside those tables there is no suggestion: a wrong answer key is worse than none.

#include "assistant/species.h"

#include <optional>
#include <string_view>

inline constexpr std::string_view CannotSuggestMessage =
    "Kem Tutor cannot suggest an answer for this question.";

struct TSuggestion {
    // Every species as it is in the solution, the spectator ions on both sides.
    TSpeciesEquation Complete;
    // The complete ionic equation without its spectator ions: the answer.
    TSpeciesEquation Net;
};

std::optional<TSuggestion> Suggest(std::string_view question);
