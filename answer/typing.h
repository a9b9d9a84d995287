#pragma once
// Typing on the element keyboard: each typed character presses the key it names, by the
// keyboard's own rules, so that the program's notation ("Ag+ + Cl- -> AgCl", "Fe^3+",
// "Ca(OH)2") typed enters what the same keys clicked would:
// - a capital and an optional small letter: that element's key. A capital that is an element
//   enters it at once and a small letter that makes it another element replaces it, as one key;
//   a capital that is no element alone ("Z") waits for its small letter.
// - a digit: what its key enters, a count (or a coefficient); "(" and ")": the parentheses.
// - "+" or "-" right after a formula: its charge 1+ or 1-, where the keyboard allows a charge;
//   "^", a digit and a sign: the charge of that size ("^2-").
// - "+" otherwise: the plus between formulas; a space before it makes it that plus ("H2 + O2").
// - ">", or "-" then ">": the arrow; a "-" just entered as a charge gives way to it ("Cl->").
// - Backspace: Undo; it also drops a character that waits. A space only separates.
// Anything else, and any key the keyboard would not allow here, is refused and enters nothing;
// characters that wait are refused whole where the key they make is not allowed.

#include "answer/keyboard.h"
#include "answer/keyboard_layout.h"

#include <string>
#include <string_view>

enum class TTyped {
    Taken,   // the character pressed its key, took one back, or separated
    Waiting, // held until the next character says which key it begins
    Refused, // nothing entered: the keyboard would not take it here
};

inline constexpr char TypedBackspace = '\b';

template <typename TTarget> class TTypist {
public:
    // Types on keyboard, whose dialog has the keys of layout; both must outlive the typist.
    TTypist(TKeyboard<TTarget>& keyboard, const TKeyboardLayout& layout)
        : Keyboard(keyboard), Layout(layout) {}

    TTyped Type(char c);

private:
    TTyped Step(char c, std::string_view lastKey);
    TTyped Complete(const std::string& held, char c);
    const TKeyButton* Key(std::string_view label) const;
    bool Enabled(std::string_view label) const;
    bool BeginsElement(char capital) const;
    TTyped Press(std::string_view label);
    TTyped Replace(std::string_view before, std::string_view label);

    TKeyboard<TTarget>& Keyboard;
    const TKeyboardLayout& Layout;
    std::string Held;         // characters that wait for the rest of their key
    char Previous = '\0';     // the character typed before
    std::string_view LastKey; // the label of the key the character before pressed, or empty
    unsigned Seen = 0;        // the keyboard's changes as the character before left them
};

using TEquationTypist = TTypist<TEquation>;
using TFormulaTypist = TTypist<TFormula>;

extern template class TTypist<TEquation>;
extern template class TTypist<TFormula>;
