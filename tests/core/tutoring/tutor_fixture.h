#pragma once
// Answers and formulas written in the library notation, and correction dialogs played by a
// script, for the tests of the tutoring core.

#include "chem/notation.h"
#include "core/answer/keys.h"
#include "tutoring/balance_step.h"
#include "tutoring/message_lines.h"
#include "tutoring/tutoring_loop.h"

#include <functional>
#include <string>
#include <vector>

// An answer entered on the answer keyboard, "AgNO3 + NaCl -> AgCl"; in the balanced mode with its
// coefficients, "Fe^3+ + 3 OH- -> Fe(OH)3".
inline TEquation AnswerOf(std::string_view notation, TEquationMode mode = TEquationMode::Plain) {
    TEquation answer;
    TEquationKeyboard keyboard(answer, AnswerVariant(mode));
    const TKeyboardDialog dialog =
        mode == TEquationMode::Balanced ? TKeyboardDialog::BalancedAnswer : TKeyboardDialog::Answer;
    EXPECT_EQ(Type(keyboard, dialog, NotationKeys(notation)), "") << notation;
    return answer;
}

// One species entered on the one-formula keyboard, "SO4^2-".
inline TFormula FormulaOf(std::string_view notation) { return AnswerOf(notation).Reactants.front(); }

inline std::string Notation(const TFormula& formula) { return FormulaNotation(formula); }

// Each runner logs what it was asked ("charge Ag", "dissociate AgNO3", "wrong NaCl",
// "missing products", "balance There are 1 O on the left and 3 on the right.", "hide", "show") and does what
// its function says; by default it presses
// "&Answer".
class TScriptedTutoringDialogs : public TTutoringDialogs {
public:
    // The runners are handed formulas of answer.
    explicit TScriptedTutoringDialogs(TEquation& answer) : Answer(answer) {}

    std::vector<std::string> Log;
    std::function<TCorrectionEnd(TFormula&, const char*)> Charge = [](TFormula&, const char*) {
        return TCorrectionEnd::Answer;
    };
    std::function<TCorrectionEnd(TSide, int)> Dissociation = [](TSide, int) {
        return TCorrectionEnd::Answer;
    };
    std::function<TCorrectionEnd(TSide, int)> Wrong = [](TSide, int) { return TCorrectionEnd::Answer; };
    std::function<TCorrectionEnd(TSide)> Missing = [](TSide) { return TCorrectionEnd::Answer; };
    std::function<TCorrectionEnd(const TEquationText&)> Balance = [](const TEquationText&) {
        return TCorrectionEnd::Answer;
    };

    TCorrectionEnd AskCharge(TSide side, int index, const char* correctCharge) override {
        TFormula& formula = Answer.Formulas(side)[static_cast<std::size_t>(index)];
        Log.push_back("charge " + Notation(formula) + " " + correctCharge);
        return Charge(formula, correctCharge);
    }
    TCorrectionEnd AskDissociation(TSide side, int index) override {
        Log.push_back("dissociate " + Notation(Answer.Formulas(side)[static_cast<std::size_t>(index)]));
        return Dissociation(side, index);
    }
    TCorrectionEnd AskCorrectSubstance(TSide side, int index) override {
        Log.push_back("wrong " + Notation(Answer.Formulas(side)[static_cast<std::size_t>(index)]));
        return Wrong(side, index);
    }
    TCorrectionEnd AskMissingSubstance(TSide side) override {
        Log.push_back(side == TSide::Reactants ? "missing reactants" : "missing products");
        return Missing(side);
    }
    TCorrectionEnd AskBalance(const TEquationText& correct) override {
        Log.push_back("balance " + BalanceMessage(Answer.ToText()));
        return Balance(correct);
    }
    void HideAnswerDialog() override { Log.push_back("hide"); }
    void ShowAnswerDialog() override { Log.push_back("show"); }

private:
    TEquation& Answer;
};
