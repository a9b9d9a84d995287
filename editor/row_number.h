#pragma once
// The number the teacher types into the change dialog to choose a row.

#include <cstddef>
#include <optional>
#include <string_view>

// The most characters the number field takes.
inline constexpr int NumberTextLength = 4;

// The text read as a decimal the way atoi reads it: leading blanks, an optional sign, the leading
// digits; nothing after them counts and no digits give 0. Held to the range of an int.
int ReadNumber(std::string_view text);
// The row index (from 0) of the row numbered by text, counted from 1; none when no row has it.
std::optional<std::size_t> ChosenRow(std::string_view text, std::size_t rowCount);
