#pragma once
// A text's leading decimal number the way atoi reads it, for every text a person types a number
// into: a charge, a row number.

#include <climits>
#include <cstddef>
#include <string_view>

struct TLeadingNumber {
    int Value;
    // Where the text goes on after the digits (after the blanks and sign when there are none).
    std::size_t End;
};

// Leading blanks, an optional sign, the leading digits; nothing after them counts and no digits
// give 0. Held to the range of an int.
inline TLeadingNumber LeadingNumber(std::string_view text) {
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
    return {static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value), i};
}
