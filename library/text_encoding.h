#pragma once
// Record texts are bytes. Texts written by this program are UTF-8; a text that is not valid
// UTF-8 comes from a library written in the Windows-1252 code page and is read as such.

#include <cstddef>
#include <string>
#include <string_view>

// The length of the valid UTF-8 character that text starts with, 0 when it starts with none.
std::size_t Utf8CharacterLength(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Appends at most maxCharacters characters of text to out, with backslash escapes: "\\", "\t",
// "\n", "\r", and "\xHH" for any other control byte, any byte of invalid UTF-8 and the bytes in
// extra. False when text was cut.
bool AppendEscaped(std::string& out, std::string_view text, std::string_view extra = {},
                   std::size_t maxCharacters = std::string_view::npos);
// text as a message quotes what it was given: in double quotes, escaped as above, and cut after
// its first QuotedCharacters characters with "…" after the closing quote, so that a huge or
// hostile input never floods the message.
inline constexpr std::size_t QuotedCharacters = 40;
std::string Quoted(std::string_view text);
// The bytes of an escaped text; false with the fault at a backslash that is no escape.
bool Unescape(std::string_view text, std::string& out, std::string& fault);
// The longest length up to maxBytes that does not cut a UTF-8 character of text in two.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);
// The characters of UTF-8 text: the bytes that do not continue a character.
std::size_t Utf8Length(std::string_view text);
// The length in bytes of the first characters characters of UTF-8 text (all of it when shorter).
std::size_t Utf8PrefixLength(std::string_view text, std::size_t characters);
// text itself when it is valid UTF-8, else text read as Windows-1252 and written in UTF-8.
std::string TextAsUtf8(std::string_view text);
