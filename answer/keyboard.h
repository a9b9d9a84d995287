#pragma once
// The input rules of the element keyboard: which keys may follow which. The keyboard edits an
// answer it borrows and keeps the enabled state in the answer's own flags, so that every undo
// snapshot carries it and Undo restores it.

#include "answer/correct_equation.h"
#include "answer/keyboard_layout.h"
#include "chem/equation.h"

#include <string_view>
#include <type_traits>
#include <vector>

// How a formula begun with "+" or "->" may start.
enum class TKeyboardVariant {
    Answer,         // with an element or "("
    BalancedAnswer, // as Answer, or with its coefficient from the digit keys
    QuestionEditor, // with an element only
};

// The answer dialog's variant for a question asked in this mode.
TKeyboardVariant AnswerVariant(TEquationMode mode);

// TTarget is TEquation, for the answer dialog and the question editor, or TFormula, for the
// substance dialogs, which edit one formula and have no "+" and "->".
template <typename TTarget> class TKeyboard {
public:
    // Empties target and sets the start state; target must outlive the keyboard.
    explicit TKeyboard(TTarget& target, TKeyboardVariant variant = TKeyboardVariant::Answer);

    // The keys, each given its button's label. A key that is not enabled does nothing.
    void AppendElement(std::string_view label);
    void AppendDigit(std::string_view label);
    void AppendCharge(std::string_view label);
    void CmOpenParen();
    void CmCloseParen();
    void CmPlus() requires std::is_same_v<TTarget, TEquation>;
    void CmArrow() requires std::is_same_v<TTarget, TEquation>;
    // Answers "no reaction": where the arrow could go, after the reactants that do not react, and
    // in the answer dialog also on an empty answer. Nothing follows it.
    void CmNoReaction() requires std::is_same_v<TTarget, TEquation>;

    // The handler of the key's button, given its label. Command buttons are the dialog's own.
    void Press(const TKeyButton& key);

    // Takes back the last key press, enabled state included; nothing when there is none.
    void CmUndo();
    // Empties the answer and the undo history and sets the start state.
    void CmRestart();

    // Whether the button may be pressed now. Command buttons always may.
    bool IsKeyEnabled(const TKeyButton& key) const { return Allows(key.Group, key.Label); }
    // Counts the changes made to the target: key presses, Undos that take one back, Restarts. One
    // who remembers what the keyboard was doing tells by it that it has been used another way.
    unsigned Changes() const { return ChangeCount; }

private:
    TTarget& Target;
    TKeyboardVariant Variant;
    std::vector<TTarget> UndoHistory;
    unsigned ChangeCount = 0;

    bool Allows(TKeyGroup group, std::string_view label) const;
    bool Fits(int characters) const;
    bool AllowsNoReaction() const;
    bool AtCoefficient() const;
    bool FirstCoefficientDigit() const;
    bool AllowsDigit(std::string_view label) const;
    void AppendCoefficientDigit(int digit);
    void PushUndo();
    void AfterCountedKey();
    void StartFormula(bool openParen);
};

using TEquationKeyboard = TKeyboard<TEquation>;
using TFormulaKeyboard = TKeyboard<TFormula>;

extern template class TKeyboard<TEquation>;
extern template class TKeyboard<TFormula>;
