#pragma once
// A question written as reactants with their states: "AgNO3(aq) + NaCl(aq) ->", where a reactant
// may follow the words "excess", "dilute" or "concentrated", the reactants may end with
// ", warmed" or ", heated", and a note in parentheses may follow the arrow.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TQuestionReactant {
    std::string Formula;
    std::string State; // "aq", "s", "l" or "g"
    bool Excess = false;
    bool Concentrated = false;
};

// The reactants in the order written, or nothing when the question is not of that form.
std::optional<std::vector<TQuestionReactant>> ParseQuestion(std::string_view question);
