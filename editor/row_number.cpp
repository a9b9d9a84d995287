#include "editor/row_number.h"

#include "base/leading_number.h"

std::optional<std::size_t> ChosenRow(std::string_view text, std::size_t rowCount) {
    const int number = LeadingNumber(text).Value;
    if (number < 1 || static_cast<std::size_t>(number) > rowCount)
        return std::nullopt;
    return static_cast<std::size_t>(number - 1);
}
