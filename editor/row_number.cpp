#include "editor/row_number.h"

#include <climits>

int ReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    if (negative)
        value = -value;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

std::optional<std::size_t> ChosenRow(std::string_view text, std::size_t rowCount) {
    const int number = ReadNumber(text);
    if (number < 1 || static_cast<std::size_t>(number) > rowCount)
        return std::nullopt;
    return static_cast<std::size_t>(number - 1);
}
