#pragma once
// Entering a known equation on the element keyboard key by key, as a person at the keyboard
// would: the equation then holds exactly what the keys would have made, within the keyboard's
// bounds, and Undo takes it back key by key.

#include "answer/keyboard.h"

#include <string>
#include <string_view>
#include <vector>

// The labels of the keys that enter one substance: its element symbols, digits and parentheses
// in turn, then its charge key ("Ca 3 ( P O 4 ) 2", "S O 4 2-"). A charge with no key ("6+")
// and a digit with none ("1") are named all the same; entering them fails.
std::vector<std::string> SubstanceKeys(std::string_view formula, int charge);

// The key of layout with this label, or null.
const TKeyButton* FindKey(const TKeyboardLayout& layout, std::string_view label);

// Presses the keys named by labels in turn. False at the first label that layout lacks or that
// the keyboard does not allow, the keys before it pressed.
template <typename TTarget>
bool EnterKeys(TKeyboard<TTarget>& keyboard, const TKeyboardLayout& layout,
               const std::vector<std::string>& labels);

extern template bool EnterKeys(TEquationKeyboard&, const TKeyboardLayout&, const std::vector<std::string>&);
extern template bool EnterKeys(TFormulaKeyboard&, const TKeyboardLayout&, const std::vector<std::string>&);
