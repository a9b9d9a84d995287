#include "chem/charge.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// atoi's reading of the leading decimal number: leading blanks, an optional sign, the digits; `end`
// is left after the digits. Held to the range of an int.
int LeadingNumber(const char* s, const char** end) {
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        ++s;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        if (value <= INT_MAX)
            value = value * 10 + (*s - '0');
    *end = s;
    if (negative)
        value = -value;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

} // namespace

int ChargeFromText(const char* s) {
    if (std::strcmp(s, "+") == 0)
        return 1;
    if (std::strcmp(s, "-") == 0)
        return -1;
    const char* end = nullptr;
    const int value = LeadingNumber(s, &end);
    return value > 0 && *end == '-' ? -value : value;
}

void ChargeToDisplay(char* s, std::size_t size) {
    const int value = ChargeFromText(s);
    if (value == 0)
        std::snprintf(s, size, "%s", "");
    else if (value == 1 || value == -1)
        std::snprintf(s, size, "%c", value > 0 ? '+' : '-');
    else
        std::snprintf(s, size, "%lld%c", value > 0 ? value : -static_cast<long long>(value),
                      value > 0 ? '+' : '-');
}

void ChargeToSigned(char* s, std::size_t size) {
    const int value = ChargeFromText(s);
    if (value < 0)
        std::snprintf(s, size, "%d", value);
}

void WriteChargeDecimal(char* field, long long charge, std::size_t size) {
    // A 10-byte field prints at most nine characters: a charge beyond that shows at the limit.
    constexpr long long limit = 99'999'999;
    if (charge > limit)
        charge = limit;
    if (charge < -limit)
        charge = -limit;
    std::snprintf(field, size, "%lld", charge);
}
