#pragma once
// The number the teacher types into the change dialog to choose a row.

#include <cstddef>
#include <optional>
#include <string_view>

// The most characters the number field takes.
inline constexpr int NumberTextLength = 4;

// The row index (from 0) of the row numbered by text (its leading number as atoi reads it),
// counted from 1; none when no row has it.
std::optional<std::size_t> ChosenRow(std::string_view text, std::size_t rowCount);
