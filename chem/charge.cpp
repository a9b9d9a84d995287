#include "chem/charge.h"

#include <cstdio>
#include <cstring>

namespace {

// atoi's reading of the leading decimal number, held to a range that any field can print.
long long LeadingNumber(const char* s) {
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        ++s;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        if (value < 1'000'000'000'000LL)
            value = value * 10 + (*s - '0');
    return negative ? -value : value;
}

void Write(char* s, std::size_t size, const char* text) { std::snprintf(s, size, "%s", text); }

} // namespace

void ChargeToDisplay(char* s, std::size_t size) {
    if (std::strcmp(s, "-") == 0 || std::strcmp(s, "+") == 0)
        return;
    if (std::strcmp(s, "1-") == 0 || std::strcmp(s, "-1") == 0)
        return Write(s, size, "-");
    if (std::strcmp(s, "1+") == 0 || std::strcmp(s, "+1") == 0)
        return Write(s, size, "+");
    long long value = LeadingNumber(s);
    if (value == 1)
        return Write(s, size, "+");
    if (value == -1)
        return Write(s, size, "-");
    if (value == 0)
        return Write(s, size, "");
    if (s[0] != '\0' && s[1] == '-')
        return;
    std::snprintf(s, size, "%lld%c", value >= 2 ? value : -value, value >= 2 ? '+' : '-');
}

void DigitsOnly(char* s) {
    char* out = s;
    for (const char* in = s; *in; ++in)
        if (*in >= '1' && *in <= '9')
            *out++ = *in;
    *out = '\0';
}

int ChargeFromText(const char* s) {
    bool negative = std::strchr(s, '-') != nullptr;
    if (std::strcmp(s, negative ? "-" : "+") == 0)
        return negative ? -1 : 1;
    // Only the digits count; a run too long for an int saturates rather than overflows.
    long long magnitude = 0;
    for (; *s; ++s)
        if (*s >= '1' && *s <= '9' && magnitude <= 2'147'483'647LL)
            magnitude = magnitude * 10 + (*s - '0');
    if (magnitude > 2'147'483'647LL)
        magnitude = 2'147'483'647LL;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void ChargeToSigned(char* s, std::size_t size) {
    long long value = LeadingNumber(s);
    if (value < 0)
        return;
    if (std::strcmp(s, "-") == 0)
        return Write(s, size, "-1");
    if (std::strchr(s, '-') != nullptr)
        std::snprintf(s, size, "%lld", -value);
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

std::string ChargeDisplay(long long charge) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", charge);
    ChargeToDisplay(text, sizeof text);
    return text;
}
