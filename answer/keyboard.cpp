#include "answer/keyboard.h"

#include <algorithm>

namespace {

// A formula text field holds 9 characters. Elements stay enabled while the formula has fewer than
// 8 symbols and digits while it has fewer than 9, which is enough as long as there are no
// parentheses. For those each key must also leave room to finish the formula: an element or a
// digit needs its own characters and, inside an open group, 2 more for ")" and its digit; "("
// needs 4, for itself, a letter, ")" and a digit. So inside a group a one-letter element can fit
// where a two-letter one no longer does.
constexpr int GroupCloseSize = 2;
constexpr int GroupSize = 4;

TFormula& Formula(TEquation& equation) { return equation.CurrentFormula(); }
TFormula& Formula(TFormula& formula) { return formula; }

void Empty(TEquation& equation) {
    equation.Reactants.assign(1, TFormula{});
    equation.Products.clear();
    equation.ArrowEntered = false;
    equation.NoReaction = false;
}
void Empty(TFormula& formula) { formula.Symbols.clear(); }

// "+" and "->" end a formula; only the equation keyboards have them. An equation text holds 5
// formulas a side, so "+" needs a free one; the arrow is entered once.
void EnableEnds(TEquation& equation) {
    equation.PlusEnabled = equation.CurrentSide().size() < SlotsPerSide;
    if (!equation.ArrowEntered)
        equation.ArrowEnabled = true;
}
void EnableEnds(TFormula&) {}
void DisableEnds(TEquation& equation) {
    equation.PlusEnabled = false;
    equation.ArrowEnabled = false;
}
void DisableEnds(TFormula&) {}

// "0" and "1" are never a subscript: only a coefficient takes them.
bool SubscriptDigit(std::string_view label) { return label != "0" && label != "1"; }

int TextLength(const TFormula& formula) {
    return static_cast<int>(std::count_if(formula.Symbols.begin(), formula.Symbols.end(),
                                          [](const TSymbol& s) { return s.Kind != skSuperscript; }));
}

} // namespace

template <typename TTarget>
TKeyboard<TTarget>::TKeyboard(TTarget& target, TKeyboardVariant variant) : Target(target), Variant(variant) {
    CmRestart();
}

template <typename TTarget> bool TKeyboard<TTarget>::Allows(TKeyGroup group, std::string_view label) const {
    switch (group) {
    case TKeyGroup::Element:
        return Target.ElementsEnabled && Fits(static_cast<int>(label.size()));
    case TKeyGroup::Digit:
        return AllowsDigit(label);
    case TKeyGroup::Charge:
        return Target.ChargesEnabled;
    case TKeyGroup::OpenParen:
        return Target.OpenParenEnabled;
    case TKeyGroup::CloseParen:
        return Target.CloseParenEnabled;
    // NOLINTNEXTLINE(bugprone-branch-clone): "+" and "->" are alike only for TFormula, without them
    case TKeyGroup::Plus:
        if constexpr (std::is_same_v<TTarget, TEquation>)
            return Target.PlusEnabled;
        return false;
    case TKeyGroup::Arrow:
        if constexpr (std::is_same_v<TTarget, TEquation>)
            return Target.ArrowEnabled;
        return false;
    case TKeyGroup::NoReaction:
        return AllowsNoReaction();
    case TKeyGroup::Command:
        break;
    }
    return true;
}

// The question editor needs the reactants of a "no reaction" before it, the student does not.
template <typename TTarget> bool TKeyboard<TTarget>::AllowsNoReaction() const {
    if constexpr (std::is_same_v<TTarget, TEquation>) {
        const bool empty = !Target.ArrowEntered && Target.Reactants.size() == 1 &&
                           Target.Reactants[0].Symbols.empty() && Target.Reactants[0].Coefficient == 1 &&
                           !Target.Reactants[0].LeadingOne;
        return !Target.NoReaction &&
               (Target.ArrowEnabled || (empty && Variant != TKeyboardVariant::QuestionEditor));
    }
    return false;
}

template <typename TTarget> bool TKeyboard<TTarget>::Fits(int characters) const {
    const int reserve = Target.CloseParenEnabled ? GroupCloseSize : 0;
    return TextLength(Formula(Target)) + characters + reserve <= MaxFormulaText;
}

// In a balanced answer the digits where a formula begins write its coefficient, from 2 to 99. A 1
// is written by writing none, so a first "1" only leads to 10 to 19: until the second digit no
// element or "(" may follow it.
template <typename TTarget> bool TKeyboard<TTarget>::AtCoefficient() const {
    if constexpr (std::is_same_v<TTarget, TEquation>)
        return Variant == TKeyboardVariant::BalancedAnswer && Formula(Target).Symbols.empty();
    return false;
}

template <typename TTarget> bool TKeyboard<TTarget>::FirstCoefficientDigit() const {
    return Formula(Target).Coefficient == 1 && !Formula(Target).LeadingOne;
}

template <typename TTarget> bool TKeyboard<TTarget>::AllowsDigit(std::string_view label) const {
    if (!Target.DigitsEnabled)
        return false;
    if (!AtCoefficient())
        return SubscriptDigit(label);
    return !(label == "0" && FirstCoefficientDigit());
}

template <typename TTarget> void TKeyboard<TTarget>::AppendCoefficientDigit(int digit) {
    TFormula& formula = Formula(Target);
    const bool first = FirstCoefficientDigit();
    formula.Coefficient = first ? digit : 10 * formula.Coefficient + digit;
    formula.LeadingOne = first && digit == 1;
    Target.ElementsEnabled = !formula.LeadingOne;
    Target.OpenParenEnabled = !formula.LeadingOne;
    Target.DigitsEnabled = formula.Coefficient < 10;
}

template <typename TTarget> void TKeyboard<TTarget>::PushUndo() {
    ++ChangeCount;
    UndoHistory.emplace_back();
    Target.CopyTo(UndoHistory.back());
}

template <typename TTarget> void TKeyboard<TTarget>::AppendElement(std::string_view label) {
    if (!Allows(TKeyGroup::Element, label))
        return;
    PushUndo();
    for (char c : label)
        Formula(Target).Symbols.emplace_back(c, skNormal);
    AfterCountedKey();
}

template <typename TTarget> void TKeyboard<TTarget>::AppendDigit(std::string_view label) {
    if (!Allows(TKeyGroup::Digit, label))
        return;
    PushUndo();
    if (AtCoefficient())
        return AppendCoefficientDigit(label[0] - '0');
    Formula(Target).Symbols.emplace_back(label[0], skSubscript);
    AfterCountedKey();
}

// After an element or a digit. Inside a group the formula can neither end, take a charge nor open
// another group.
template <typename TTarget> void TKeyboard<TTarget>::AfterCountedKey() {
    if (!Target.CloseParenEnabled) {
        Target.ChargesEnabled = true;
        Target.OpenParenEnabled = Fits(GroupSize);
        EnableEnds(Target);
    }
    const int n = Formula(Target).Length();
    Target.ElementsEnabled = n < 8 && Fits(1);
    Target.DigitsEnabled = n < 9 && Fits(1);
}

template <typename TTarget> void TKeyboard<TTarget>::AppendCharge(std::string_view label) {
    if (!Allows(TKeyGroup::Charge, label))
        return;
    PushUndo();
    for (char c : label)
        Formula(Target).Symbols.emplace_back(c, skSuperscript);
    Target.ChargesEnabled = false;
    Target.ElementsEnabled = false;
    Target.DigitsEnabled = false;
    Target.OpenParenEnabled = false;
    Target.CloseParenEnabled = false;
    EnableEnds(Target);
}

template <typename TTarget> void TKeyboard<TTarget>::CmOpenParen() {
    if (!Target.OpenParenEnabled)
        return;
    PushUndo();
    Formula(Target).Symbols.emplace_back('(', skNormal);
    Target.ChargesEnabled = false;
    Target.ElementsEnabled = true;
    Target.DigitsEnabled = false;
    Target.OpenParenEnabled = false;
    Target.CloseParenEnabled = true;
    DisableEnds(Target);
}

// A group always takes a subscript, so only the digits follow ")".
template <typename TTarget> void TKeyboard<TTarget>::CmCloseParen() {
    if (!Target.CloseParenEnabled)
        return;
    PushUndo();
    Formula(Target).Symbols.emplace_back(')', skNormal);
    Target.ChargesEnabled = false;
    Target.ElementsEnabled = false;
    Target.DigitsEnabled = true;
    Target.CloseParenEnabled = false;
    DisableEnds(Target);
}

// The bodies sit in "if constexpr" as well as behind the constraint: clang before 16 (and so
// clang-tidy here) instantiates constrained members in the explicit instantiation for TFormula.
template <typename TTarget> void TKeyboard<TTarget>::CmPlus() requires std::is_same_v<TTarget, TEquation> {
    if constexpr (std::is_same_v<TTarget, TEquation>) {
        if (!Target.PlusEnabled)
            return;
        PushUndo();
        Target.CurrentSide().emplace_back();
        StartFormula(Variant != TKeyboardVariant::QuestionEditor);
    }
}

template <typename TTarget> void TKeyboard<TTarget>::CmArrow() requires std::is_same_v<TTarget, TEquation> {
    if constexpr (std::is_same_v<TTarget, TEquation>) {
        if (!Target.ArrowEnabled)
            return;
        PushUndo();
        Target.ArrowEntered = true;
        Target.Products.emplace_back();
        StartFormula(Variant != TKeyboardVariant::QuestionEditor);
    }
}

template <typename TTarget>
void TKeyboard<TTarget>::CmNoReaction() requires std::is_same_v<TTarget, TEquation> {
    if constexpr (std::is_same_v<TTarget, TEquation>) {
        if (!AllowsNoReaction())
            return;
        PushUndo();
        Target.NoReaction = true;
        // Nothing follows it.
        Target.ElementsEnabled = Target.DigitsEnabled = Target.ChargesEnabled = false;
        Target.OpenParenEnabled = Target.CloseParenEnabled = false;
        DisableEnds(Target);
    }
}

template <typename TTarget> void TKeyboard<TTarget>::StartFormula(bool openParen) {
    Target.ElementsEnabled = true;
    Target.OpenParenEnabled = openParen;
    Target.CloseParenEnabled = false;
    Target.ChargesEnabled = false;
    Target.DigitsEnabled = AtCoefficient();
    DisableEnds(Target);
}

template <typename TTarget> void TKeyboard<TTarget>::Press(const TKeyButton& key) {
    switch (key.Group) {
    case TKeyGroup::Element:
        return AppendElement(key.Label);
    case TKeyGroup::Digit:
        return AppendDigit(key.Label);
    case TKeyGroup::Charge:
        return AppendCharge(key.Label);
    case TKeyGroup::OpenParen:
        return CmOpenParen();
    case TKeyGroup::CloseParen:
        return CmCloseParen();
    // NOLINTNEXTLINE(bugprone-branch-clone): "+" and "->" are alike only for TFormula, without them
    case TKeyGroup::Plus:
        if constexpr (std::is_same_v<TTarget, TEquation>)
            CmPlus();
        return;
    case TKeyGroup::Arrow:
        if constexpr (std::is_same_v<TTarget, TEquation>)
            CmArrow();
        return;
    case TKeyGroup::NoReaction:
        if constexpr (std::is_same_v<TTarget, TEquation>)
            CmNoReaction();
        return;
    case TKeyGroup::Command:
        return;
    }
}

template <typename TTarget> void TKeyboard<TTarget>::CmUndo() {
    if (UndoHistory.empty())
        return;
    ++ChangeCount;
    UndoHistory.back().CopyTo(Target);
    UndoHistory.pop_back();
}

template <typename TTarget> void TKeyboard<TTarget>::CmRestart() {
    ++ChangeCount;
    UndoHistory.clear();
    Empty(Target);
    StartFormula(true);
}

TKeyboardVariant AnswerVariant(TEquationMode mode) {
    return mode == TEquationMode::Balanced ? TKeyboardVariant::BalancedAnswer : TKeyboardVariant::Answer;
}

template class TKeyboard<TEquation>;
template class TKeyboard<TFormula>;
