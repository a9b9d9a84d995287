#pragma once
// A library of the given size for the benchmarks: every reaction with four reactants and two
// products, the types in turn.

#include "library/reaction.h"

#include <cstdio>
#include <memory>
#include <string>

inline TReactionList MakeBenchLibrary(int size) {
    TReactionList list;
    for (int i = 0; i < size; ++i) {
        auto reaction = std::make_unique<TReaction>(
            "Reaction " + std::to_string(i) + ": Ba(OH)2(aq) + CuSO4(aq) ->", i % 5);
        const char* reactants[] = {"Ba", "OH", "Cu", "SO4"};
        const int charges[] = {2, -1, 2, -2};
        for (int j = 0; j < 4; ++j) {
            std::snprintf(reaction->Reactants[j].Formula, FieldSize, "%s", reactants[j]);
            reaction->Reactants[j].Charge = charges[j];
        }
        std::snprintf(reaction->Products[0].Formula, FieldSize, "BaSO4");
        std::snprintf(reaction->Products[1].Formula, FieldSize, "Cu(OH)2");
        list.push_back(std::move(reaction));
    }
    return list;
}
