#pragma once
// The balance dialog: every species of the answer is right and some coefficient is not. It shows
// the live answer with a list of each species' coefficient; every choice is written onto the
// answer at once, and the message says what does not balance in the answer as it now stands.

#include "chem/equation.h"
#include "platform/dialog.h"

class TAnswerWindow;
class THintWindow;
class QComboBox;

class TBalanceDialog : public platform::TDialog {
    Q_OBJECT
public:
    // answer is the live answer that answerWindow shows behind the dialog; correct holds its right
    // coefficients. OK ends with IDOK for the answer to be scored again, "&Answer" with IDCANCEL.
    TBalanceDialog(QWidget* parent, TAnswerWindow* answerWindow, const TEquationText& correct,
                   TEquation& answer);
    ~TBalanceDialog() override;

    // The hints "&Hint" has shown, for the quiz's record.
    int HintsUsed() const { return HintsShown; }

    static constexpr int HintButton = 103;
    static constexpr int HelpButton = 104;
    // The list of the coefficient of formula index of side, reactants first.
    static constexpr int CoefficientList(TSide side, int index) {
        return 110 + (side == TSide::Reactants ? 0 : SlotsPerSide) + index;
    }

    THintWindow* MessageWindow;
    TAnswerWindow* AnswerView; // the live answer inside the dialog

private:
    void Choose(TFormula& formula, int coefficient);
    void ShowMessage();

    const TEquationText& Correct;
    TEquation& Answer;
    TAnswerWindow* AnswerWindow;
    bool HintShown = false;
    int HintsShown = 0; // presses of "&Hint" that showed a hint not shown before
};
