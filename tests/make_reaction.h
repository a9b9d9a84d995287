#pragma once
// Reaction records made by hand for tests.

#include "library/reaction.h"
#include "library/text_format.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// One substance of a reaction made for a test.
struct TMadeSubstance {
    const char* Formula;
    int Charge;
};

inline std::unique_ptr<TReaction> MakeReaction(std::string_view question, std::int32_t type,
                                               std::vector<TMadeSubstance> reactants = {},
                                               std::vector<TMadeSubstance> products = {}) {
    auto reaction = std::make_unique<TReaction>(question, type);
    for (std::size_t i = 0; i < reactants.size(); ++i) {
        std::strcpy(reaction->Reactants[i].Formula, reactants[i].Formula);
        reaction->Reactants[i].Charge = reactants[i].Charge;
    }
    for (std::size_t i = 0; i < products.size(); ++i) {
        std::strcpy(reaction->Products[i].Formula, products[i].Formula);
        reaction->Products[i].Charge = products[i].Charge;
    }
    return reaction;
}

// A reaction of the question with its answer in the library notation ("Ag+ + Cl- -> AgCl").
inline std::unique_ptr<TReaction> MakeReaction(std::string_view question, std::string_view answer) {
    auto reaction = std::make_unique<TReaction>(question, 0);
    ParseEquation(answer, *reaction);
    return reaction;
}
