#include "answer/typing.h"

#include "answer/key_entry.h"

#include <algorithm>
#include <utility>

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

} // namespace

template <typename TTarget> TTyped TTypist<TTarget>::Type(char c) {
    // A key pressed or taken back another way ends what was being typed.
    if (Keyboard.Changes() != Seen) {
        Held.clear();
        Previous = '\0';
        LastKey = {};
    }
    const std::string held = std::exchange(Held, {});
    const std::string_view lastKey = std::exchange(LastKey, {});
    const TTyped typed = held.empty() ? Step(c, lastKey) : Complete(held, c);
    if (LastKey.empty() && typed == TTyped::Refused)
        LastKey = lastKey; // a refused character leaves the key before it the last one
    Previous = c;
    Seen = Keyboard.Changes();
    return typed;
}

template <typename TTarget> TTyped TTypist<TTarget>::Step(char c, std::string_view lastKey) {
    if (c == TypedBackspace) {
        Keyboard.CmUndo();
        return TTyped::Taken;
    }
    if (c == ' ')
        return TTyped::Taken;
    if (IsCapital(c)) {
        const std::string symbol(1, c);
        if (Key(symbol))
            return Press(symbol);
        if (!BeginsElement(c))
            return TTyped::Refused;
        Held = symbol;
        return TTyped::Waiting;
    }
    if (IsSmall(c)) {
        if (lastKey.size() == 1 && IsCapital(lastKey[0]) && Key(std::string(lastKey) + c))
            return Replace(lastKey, std::string(lastKey) + c);
        return TTyped::Refused;
    }
    if (IsSign(c)) {
        const std::string charge = std::string("1") + c;
        if (Previous != ' ' && Enabled(charge))
            return Press(charge);
        if (c == '+')
            return Press("+");
        Held = "-";
        return TTyped::Waiting;
    }
    if (c == '>')
        return Previous == '-' && lastKey == "1-" ? Replace(lastKey, "->") : Press("->");
    if (c == '^') {
        Held = "^";
        return TTyped::Waiting;
    }
    // A digit, "(" or ")"; no key has any other character.
    return Press(std::string(1, c));
}

// The character after ones that wait: it completes their key, or the whole is refused.
template <typename TTarget> TTyped TTypist<TTarget>::Complete(const std::string& held, char c) {
    if (c == TypedBackspace)
        return TTyped::Taken;
    if (IsCapital(held[0]))
        return IsSmall(c) ? Press(held + c) : TTyped::Refused;
    if (held == "-")
        return c == '>' ? Press("->") : TTyped::Refused;
    // "^" and the size of the charge, if given yet.
    if (IsSign(c))
        return Press((held.size() == 1 ? std::string("1") : held.substr(1)) + c);
    // Any size waits for its sign, so that a charge with no key is refused whole.
    if (held.size() == 1 && c >= '0' && c <= '9') {
        Held = held + c;
        return TTyped::Waiting;
    }
    return TTyped::Refused;
}

template <typename TTarget> const TKeyButton* TTypist<TTarget>::Key(std::string_view label) const {
    return FindKey(Layout, label);
}

template <typename TTarget> bool TTypist<TTarget>::Enabled(std::string_view label) const {
    const TKeyButton* key = Key(label);
    return key && Keyboard.IsKeyEnabled(*key);
}

template <typename TTarget> bool TTypist<TTarget>::BeginsElement(char capital) const {
    return std::any_of(Layout.Buttons.begin(), Layout.Buttons.end(), [capital](const TKeyButton& key) {
        return key.Group == TKeyGroup::Element && key.Label[0] == capital;
    });
}

template <typename TTarget> TTyped TTypist<TTarget>::Press(std::string_view label) {
    const TKeyButton* key = Key(label);
    if (!key || !Keyboard.IsKeyEnabled(*key))
        return TTyped::Refused;
    Keyboard.Press(*key);
    LastKey = key->Label;
    return TTyped::Taken;
}

// The key before, which the character before pressed, gives way to label as one key press; where
// the keyboard does not allow label in its place, the key before is pressed again and the
// character refused.
template <typename TTarget>
TTyped TTypist<TTarget>::Replace(std::string_view before, std::string_view label) {
    Keyboard.CmUndo();
    if (Press(label) == TTyped::Taken)
        return TTyped::Taken;
    Press(before);
    return TTyped::Refused;
}

template class TTypist<TEquation>;
template class TTypist<TFormula>;
