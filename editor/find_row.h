#pragma once
// Finding a row of the reaction list by a piece of its text: its question, or its equation in
// the library text notation ("SO4^2-"), with no regard to case.

#include "library/reaction.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

enum class TFindStep {
    Here,     // from the current row on, that row included: the text typed so far
    Next,     // from the row after the current one
    Previous, // back from the row before the current one
};

struct TFound {
    std::size_t Row;
    std::size_t Place; // its place among the rows that hold the text, counted from 1 in row order
    std::size_t Count; // the rows that hold the text
};

// The first row in the step's direction, going round past the end, that holds text; none when no
// row does or text is empty. Without a current row the search starts at the first row (the last
// going back).
std::optional<TFound> FindRow(const std::vector<TReaction*>& rows, std::string_view text,
                              std::optional<std::size_t> current, TFindStep step);

// True when the row's question or equation holds text, in any case.
bool RowHolds(const TReaction& row, std::string_view text);
