#pragma once
// The reaction record: one quiz question with its correct net ionic equation and its type.

#include "chem/equation_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int QuestionSize = 100;

// One substance of the correct equation; an empty formula means the slot is not in use.
struct TSubstance {
    char Formula[FieldSize] = {};
    std::int32_t Charge = 0;
};

enum TReactionType : std::int32_t {
    rtPrecipitation = 0,
    rtAcidBase = 1,
    rtRedox = 2,
    rtComplexIon = 3,
    rtMiscellaneous = 4,
};

inline constexpr int ReactionTypeCount = 5;
// The names of the type codes, in code order.
inline constexpr std::array<std::string_view, ReactionTypeCount> ReactionTypeNames = {
    "Precipitation", "Acid/Base", "Redox", "Complex Ion", "Miscellaneous"};
// One flag for each type code, 1 where the type is chosen.
using TTypeSelection = std::array<int, ReactionTypeCount>;

struct TReaction {
    char Question[QuestionSize] = {};
    TSubstance Reactants[SlotsPerSide];
    TSubstance Products[SlotsPerSide];
    // Any code can be held; only the codes of TReactionType are offered in a quiz.
    std::int32_t Type = rtMiscellaneous;

    TReaction() = default;
    // The question is cut to 99 bytes, at a UTF-8 character boundary.
    TReaction(std::string_view question, std::int32_t type);

    // The question's bytes, up to its NUL and never past its 99th byte.
    std::string_view QuestionText() const { return {Question, strnlen(Question, QuestionSize - 1)}; }
};

// A "no reaction" answer is its reactants, no products, and this mark in the charge of the first
// product slot. An ordinary record leaves that charge unused (its formula is empty) and writes 0
// there, and a reader that knows no mark sees a record without products, which no editor saves,
// rather than an ordinary question; in the file the mark reads "NR". Without a reactant the mark
// means nothing: a record with neither side stays what it was.
inline constexpr std::int32_t NoReactionMark = 'N' | 'R' << 8;

// Whether the record's answer is "no reaction".
bool IsNoReaction(const TReaction& reaction);
// Makes the answer "no reaction", keeping the reactants; the record must have one.
void MarkNoReaction(TReaction& reaction);

// The same question, type and substances: the bytes past a text's end do not count.
bool operator==(const TReaction& a, const TReaction& b);

using TReactionList = std::vector<std::unique_ptr<TReaction>>;

// A list of copies of list's records, in the same order.
TReactionList CopyOf(const TReactionList& list);

// The indices of the records of the shown types in the order the editor lists them: grouped by
// type in code order, in library order within a type. Other codes are never listed.
std::vector<std::size_t> ListedOrder(const TReactionList& reactions, const TTypeSelection& shown);

// A question as it is compared for repeats: without spaces, letters A to Z in lower case, so that
// "HF + KOH" and "hf+koh" are the same question.
std::string QuestionKey(std::string_view question);

// The reaction's equation as texts: formulas as held, charges as signed decimals ("0" included);
// a "no reaction" answer is its reactants and the text's NoReaction.
TEquationText EquationText(const TReaction& reaction);
