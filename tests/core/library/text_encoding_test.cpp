#include "library/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncodingTest, ValidUtf8) {
    struct TCase {
        std::string Text;
        bool Valid;
    } cases[] = {
        {"", true},
        {"Ag+ + Cl- -> AgCl", true},
        {"caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"caf\xE9", false},          // Windows-1252
        {"\xC3", false},             // cut short
        {"\x80", false},             // continuation without a lead
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsValidUtf8(c.Text), c.Valid) << c.Text;
}

TEST(TextEncodingTest, TextThatIsNotUtf8IsReadAsWindows1252) {
    EXPECT_EQ(TextAsUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(TextAsUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(TextAsUtf8("\x80 \x9F \xA0 \xFF"), "\xE2\x82\xAC \xC5\xB8 \xC2\xA0 \xC3\xBF");
    EXPECT_EQ(TextAsUtf8("\x81\x8D"), "\xC2\x81\xC2\x8D");
    std::string converted = TextAsUtf8("\xC3\x28 \x96 50\xB0");
    EXPECT_EQ(converted, "\xC3\x83( \xE2\x80\x93 50\xC2\xB0");
    EXPECT_TRUE(IsValidUtf8(converted));
}

TEST(TextEncodingTest, CutLengthNeverSplitsACharacter) {
    struct TCase {
        std::string Text;
        std::size_t Max;
        std::size_t Length;
    } cases[] = {
        {"abc", 5, 3},
        {"abc", 2, 2},
        {"a\xC3\xA9", 2, 1},
        {"a\xC3\xA9", 3, 3},
        {"a\xF0\x9F\x98\x80z", 4, 1},
        {"a\xF0\x9F\x98\x80z", 5, 5},
        {"\xF0\x9F\x98\x80", 0, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Utf8CutLength(c.Text, c.Max), c.Length) << c.Text << " " << c.Max;
}

TEST(TextEncodingTest, PrefixLengthCountsCharactersNotBytes) {
    struct TCase {
        std::string Text;
        std::size_t Characters;
        std::size_t Length;
    } cases[] = {
        {"abc", 2, 2},      {"abc", 5, 3}, {"a\xC3\xA9z", 2, 3}, {"\xF0\x9F\x98\x80z", 1, 4},
        {"\xC3\xA9", 0, 0}, {"", 3, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Utf8PrefixLength(c.Text, c.Characters), c.Length) << c.Text << " " << c.Characters;
}

TEST(TextEncodingTest, QuotedCutsAtItsLengthInCharacters) {
    const std::string forty(40, 'x');
    std::string fortyAcute; // forty two-byte characters
    for (int i = 0; i < 40; ++i)
        fortyAcute += "\xC3\xA9";
    struct TCase {
        std::string Text;
        std::string Quoted;
    } cases[] = {
        {"", "\"\""},
        {forty, "\"" + forty + "\""},
        {forty + "y", "\"" + forty + "\"\u2026"},
        {fortyAcute, "\"" + fortyAcute + "\""},
        {fortyAcute + "\xC3\xA9", "\"" + fortyAcute + "\"\u2026"},
        {"a\tb\x01\xE9", "\"a\\tb\\x01\\xE9\""},
        {std::string(131072, '('), "\"" + std::string(40, '(') + "\"\u2026"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Quoted(c.Text), c.Quoted) << c.Text.substr(0, 50);
}

} // namespace
