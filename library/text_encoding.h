#pragma once
// Record texts are bytes. Texts written by this program are UTF-8; a text that is not valid
// UTF-8 came from the original program and is read as Windows-1252.

#include <cstddef>
#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);
// The longest length up to maxBytes that does not cut a UTF-8 character of text in two.
std::size_t Utf8CutLength(std::string_view text, std::size_t maxBytes);
// The length in bytes of the first characters characters of UTF-8 text (all of it when shorter).
std::size_t Utf8PrefixLength(std::string_view text, std::size_t characters);
// text itself when it is valid UTF-8, else text read as Windows-1252 and written in UTF-8.
std::string TextAsUtf8(std::string_view text);
