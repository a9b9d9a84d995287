#include "chem/charge.h"

#include "base/leading_number.h"

#include <cstdio>
#include <cstring>

int ChargeFromText(const char* s) {
    if (std::strcmp(s, "+") == 0)
        return 1;
    if (std::strcmp(s, "-") == 0)
        return -1;
    const auto [value, end] = LeadingNumber(s);
    return value > 0 && s[end] == '-' ? -value : value;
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
