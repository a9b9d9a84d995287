#pragma once
// The elements of the on-screen keyboard: a periodic table of 7 periods and 18 groups. Button
// ids run from 101 to 181 down each group, groups from left to right.

#include <array>
#include <string_view>

struct TElementKey {
    int Id;
    std::string_view Symbol;
    int Period; // 1 to 7
    int Group;  // 1 to 18
};

inline constexpr int ElementCount = 81;
extern const std::array<TElementKey, ElementCount> ElementKeys;

// True when text is the symbol of one of the keyboard's elements.
bool IsKeyboardElement(std::string_view text);
// The name of a keyboard element, "sodium" for Na, as a screen reader says it; empty for any other
// text.
std::string_view ElementName(std::string_view symbol);
