#include "library/text_encoding.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Windows-1252's characters for 0x80 to 0x9F; its five unused codes map to the C1 controls.
constexpr char32_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty())
        return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return 0;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        auto byte = static_cast<unsigned char>(text[k]);
        if (!IsContinuation(byte))
            return 0;
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    constexpr char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t length; !text.empty(); text.remove_prefix(length))
        if ((length = Utf8CharacterLength(text)) == 0)
            return false;
    return true;
}

namespace {

// The escapes with a letter of their own: the byte, then the letter after the backslash.
constexpr char NamedEscapes[][2] = {{'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}};

int HexValue(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : -1;
}

} // namespace

bool AppendEscaped(std::string& out, std::string_view text, std::string_view extra,
                   std::size_t maxCharacters) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxCharacters)
            return false;
        std::size_t length = Utf8CharacterLength(text);
        auto byte = static_cast<unsigned char>(text[0]);
        const auto* named = std::find_if(std::begin(NamedEscapes), std::end(NamedEscapes),
                                         [&](const char* e) { return e[0] == text[0]; });
        if (named != std::end(NamedEscapes))
            out += {'\\', (*named)[1]};
        else if (length == 0 || byte < 0x20 || byte == 0x7F || extra.find(text[0]) != std::string_view::npos)
            out += {'\\', 'x', Hex[byte >> 4], Hex[byte & 15]};
        else
            out += text.substr(0, length);
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return true;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    bool whole = AppendEscaped(quoted, text, {}, QuotedCharacters);
    return quoted + (whole ? "\"" : "\"…");
}

bool Unescape(std::string_view text, std::string& out, std::string& fault) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto* named = std::find_if(std::begin(NamedEscapes), std::end(NamedEscapes),
                                         [&](const char* e) { return e[1] == next; });
        if (next != '\0' && named != std::end(NamedEscapes)) {
            out += (*named)[0];
            i += 1;
        } else if (next == 'x' && i + 3 < text.size() && HexValue(text[i + 2]) >= 0 &&
                   HexValue(text[i + 3]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
            i += 3;
        } else {
            fault = "\"\\\" must start \\\\, \\t, \\n, \\r or \\x and two hex digits";
            return false;
        }
    }
    return true;
}

std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text.size();
    std::size_t length = maxBytes;
    // Step back over at most three continuation bytes to the start of the cut character.
    for (int k = 0; k < 3 && length > 0 && IsContinuation(static_cast<unsigned char>(text[length])); ++k)
        --length;
    return length;
}

std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return !IsContinuation(static_cast<unsigned char>(byte));
    }));
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t characters) {
    std::size_t length = 0;
    for (std::size_t started = 0; length < text.size(); ++length) {
        if (!IsContinuation(static_cast<unsigned char>(text[length])) && started++ == characters)
            break;
    }
    return length;
}

std::string TextAsUtf8(std::string_view text) {
    if (IsValidUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        auto byte = static_cast<unsigned char>(ch);
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char32_t{byte});
    }
    return out;
}
