#pragma once
// Questions the assistant makes, offered to the teacher for the library: what the teacher asks
// for, the questions offered (none the library already has) and what the offer says about them.

#include "library/reaction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What "Add Generated Reactions" asks for.
struct TGenerateChoice {
    // Kinds the assistant makes questions of (assistant/generate.h): types, and NoReactionKind;
    // every type at first, and not the "no reaction" questions.
    std::vector<std::int32_t> Types;
    std::size_t Count = 10;
    // The same seed makes the same questions again.
    std::uint64_t Seed = 0;
};

// A count the teacher can look through at once; each type's pool holds far more.
inline constexpr std::size_t MaxGeneratedCount = 100;

struct TGeneratedOffer {
    // The questions offered, in the order drawn, each a record of its type with its equation.
    std::vector<TReaction> Reactions;
    // How many of those drawn the library already has (as its repeated questions are compared).
    std::size_t LeftOut = 0;
};

inline constexpr const char* SeedFaultText = "A seed is a whole number from 0 to 18446744073709551615.";
// A seed as typed: digits alone, up to 2^64 - 1 (the seeds kemtutor-rxn generate takes).
std::optional<std::uint64_t> SeedFromText(std::string_view text);

// Every type the assistant makes questions for, ten questions, seed 0.
TGenerateChoice DefaultGenerateChoice();

// The questions of the choice, less those the library has.
TGeneratedOffer OfferGenerated(const TReactionList& library, const TGenerateChoice& choice);

// What the teacher reads above the questions offered, or instead of them when there are none.
std::string OfferText(const TGeneratedOffer& offer);
