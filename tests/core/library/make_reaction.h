/*
 * Fills the slots of each side from index 0 in list order and leaves the slots after them as the
 * constructor set them.
 */
#pragma once
// A reaction record for a test, from its question, type and substances.

#include "library/reaction.h"

#include <cstring>
#include <initializer_list>
#include <utility>

inline std::unique_ptr<TReaction> MakeReaction(std::string_view question, std::int32_t type,
                                               std::initializer_list<std::pair<const char*, int>> reactants,
                                               std::initializer_list<std::pair<const char*, int>> products) {
    auto reaction = std::make_unique<TReaction>(question, type);
    int i = 0;
    for (auto [formula, charge] : reactants) {
        // The copy has no bound, so a formula may hold at most FieldSize - 1 characters and a list
        // at most SlotsPerSide entries.
        std::strcpy(reaction->Reactants[i].Formula, formula);
        reaction->Reactants[i++].Charge = charge;
    }
    i = 0;
    for (auto [formula, charge] : products) {
        std::strcpy(reaction->Products[i].Formula, formula);
        reaction->Products[i++].Charge = charge;
    }
    return reaction;
}
