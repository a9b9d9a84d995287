#pragma once
// The hints of the missing-substance dialog: first what kind of species the first missing
// substance of the side is, then which elements it contains. A hint never gives the formula, a
// count or the size of a charge.

#include "chem/equation.h"
#include "library/reaction.h"

#include <string>
#include <string_view>
#include <vector>

// "The missing reactant is a positive ion.", then "It contains C and O." (each element once, in
// the order of the formula); only the first where the formula cannot be read.
std::vector<std::string> SubstanceHints(std::string_view formula, int charge, TSide side);
// The hints about the first substance that the side of answer lacks; none when it lacks nothing.
std::vector<std::string> MissingSubstanceHints(const TReaction& reaction, const TEquation& answer,
                                               TSide side);
