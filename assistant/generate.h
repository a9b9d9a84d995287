#pragma once
// Questions made by the assistant: pairs of reactants from the tables of chemistry_tables.h,
// written as teachers write them ("Pb(NO3)2(aq) + KI(aq) ->"), each kept only where Derive gives
// its net ionic equation under the type asked for. A question Derive declines is never made, nor
// one where nothing reacts but among the "no reaction" questions, which are asked for on their own.

#include "library/reaction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TGeneratedQuestion {
    std::int32_t Type = 0;
    std::string Question;
    std::string Equation; // the net ionic equation in the library's text notation
    // How often it comes: common reagents make it come more often.
    unsigned Weight = 1;

    bool operator==(const TGeneratedQuestion&) const = default;
};

// The types questions are made for: precipitation, acid-base, redox (single displacement) and
// miscellaneous (gas-forming).
std::span<const std::int32_t> GeneratedTypes();

// The kind asked for beside the types: two dissolved salts or strong acids whose ions all stay in
// solution, answered "no reaction" ("NaCl + KNO3 -> NR") and filed as precipitation, as textbooks
// file a pair of salts that gives no precipitate.
inline constexpr std::int32_t NoReactionKind = -1;

// Every kind questions are made of, as a teacher or a student chooses them: the types, then
// NoReactionKind.
std::span<const std::int32_t> GeneratedKinds();

// Every question made of the kind (a type, or NoReactionKind), each once, in a fixed order; empty
// for a kind not made.
const std::vector<TGeneratedQuestion>& GeneratedPool(std::int32_t kind);

// count questions of the kinds drawn by weight without repeats, the same for the same seed on
// every platform; fewer when the pools of the kinds hold fewer.
std::vector<TGeneratedQuestion> GenerateQuestions(std::span<const std::int32_t> kinds, std::size_t count,
                                                  std::uint64_t seed);

// The question as a library record, its equation in the record's slots; none for one whose
// equation a record cannot hold.
std::optional<TReaction> GeneratedReaction(const TGeneratedQuestion& question);
