#pragma once
// Drives a keyboard with readable key sequences such as "Ag 1+ + Cl 1- -> Ag Cl" or "( O H ) 2",
// pressing each key as its dialog would; "Undo" and "Restart" are the command buttons.

#include "answer/key_entry.h"
#include "answer/keyboard.h"
#include "answer/keyboard_layout.h"
#include "chem/charge.h"
#include "library/text_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Tokens(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// The key with this label, "NR" for "no reaction", or the Undo or Restart button.
inline const TKeyButton* FindButton(const TKeyboardLayout& layout, std::string_view label) {
    if (label == "NR") {
        for (const TKeyButton& key : layout.Buttons)
            if (key.Group == TKeyGroup::NoReaction)
                return &key;
        return nullptr;
    }
    if (label != "Undo" && label != "Restart")
        return FindKey(layout, label);
    for (const TKeyButton& key : layout.Buttons)
        if (key.Label == "&" + std::string(label))
            return &key;
    return nullptr;
}

// Presses the key, or the Undo or Restart button; false when it is not enabled.
template <typename T> bool Press(TKeyboard<T>& keyboard, const TKeyButton& key) {
    if (!keyboard.IsKeyEnabled(key))
        return false;
    if (key.Id == 206)
        keyboard.CmUndo();
    else if (key.Id == 205)
        keyboard.CmRestart();
    else
        keyboard.Press(key);
    return true;
}

// Presses the keys in turn; the first key that the dialog lacks or that is not enabled, or "".
template <typename T>
std::string Type(TKeyboard<T>& keyboard, TKeyboardDialog dialog, std::string_view keys) {
    for (const std::string& token : Tokens(keys)) {
        const TKeyButton* key = FindButton(KeyboardLayout(dialog), token);
        if (!key || !Press(keyboard, *key))
            return token;
    }
    return "";
}

// The enabled keys in short, in this order: E for all element keys or e for only the one-letter
// ones, then D, C, L, R, P and A for the digits, the charges, "(", ")", "+" and "->". A group
// that is enabled in some other part shows as "?".
template <typename T> std::string EnabledKeys(const TKeyboard<T>& keyboard, TKeyboardDialog dialog) {
    struct TCount {
        int Keys = 0;
        int Enabled = 0;
        int OneLetter = 0;
        int OneLetterEnabled = 0;
    };
    std::map<TKeyGroup, TCount> counts;
    for (const TKeyButton& key : KeyboardLayout(dialog).Buttons) {
        TCount& count = counts[key.Group];
        const bool enabled = keyboard.IsKeyEnabled(key);
        ++count.Keys;
        count.Enabled += enabled;
        count.OneLetter += key.Label.size() == 1;
        count.OneLetterEnabled += enabled && key.Label.size() == 1;
    }
    std::string text;
    const std::pair<TKeyGroup, char> groups[] = {{TKeyGroup::Element, 'E'},    {TKeyGroup::Digit, 'D'},
                                                 {TKeyGroup::Charge, 'C'},     {TKeyGroup::OpenParen, 'L'},
                                                 {TKeyGroup::CloseParen, 'R'}, {TKeyGroup::Plus, 'P'},
                                                 {TKeyGroup::Arrow, 'A'}};
    for (auto [group, letter] : groups) {
        const TCount& count = counts[group];
        char shown = letter;
        if (count.Enabled == 0)
            continue;
        const bool oneLetterOnly =
            count.Enabled == count.OneLetterEnabled && count.Enabled == count.OneLetter;
        if (count.Enabled != count.Keys)
            shown = group == TKeyGroup::Element && oneLetterOnly ? 'e' : '?';
        text += text.empty() ? "" : " ";
        text += shown;
    }
    return text;
}

// The keys that enter a substance, as one readable sequence ("S O 4 2-").
inline std::string SubstanceKeyText(std::string_view formula, int charge) {
    std::string keys;
    for (const std::string& key : SubstanceKeys(formula, charge))
        keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

// The keys that enter an equation written in the library notation ("Cl- + Ag+ -> AgCl"), each
// coefficient digit by digit ("2 Ag+" gives "2 Ag 1+"). A trailing "->" enters the arrow with
// nothing after it; "NR" in place of the products (or alone) is the "no reaction" key in place of
// the arrow.
inline std::string NotationKeys(std::string_view notation) {
    std::string keys;
    for (const std::string& token : Tokens(notation)) {
        if (token == "NR") {
            if (keys.ends_with(" ->"))
                keys.resize(keys.size() - 3);
            keys += keys.empty() ? "NR" : " NR";
            continue;
        }
        keys += keys.empty() ? "" : " ";
        if (token == "+" || token == "->") {
            keys += token;
            continue;
        }
        if (token.find_first_not_of("0123456789") == std::string::npos) { // a coefficient
            for (char digit : token)
                keys += std::string(1, digit) + " ";
            continue;
        }
        std::string formula = token;
        std::string charge;
        if (std::size_t caret = token.find('^'); caret != std::string::npos) {
            formula = token.substr(0, caret);
            charge = token.substr(caret + 1);
        } else if (token.back() == '+' || token.back() == '-') {
            formula.pop_back();
            charge = token.back();
        }
        keys += SubstanceKeyText(formula, ChargeFromText(charge.c_str()));
    }
    return keys;
}

// A reaction whose correct equation is given in the library notation.
inline TReaction ReactionOf(std::string_view notation) {
    TImportedLibrary library =
        ImportLibraryText("miscellaneous\tQuestion\t" + std::string(notation) + "\n", "test");
    EXPECT_TRUE(library.Faults.empty()) << notation;
    return library.Reactions.empty() ? TReaction{} : *library.Reactions.front();
}
