#pragma once
// The answer dialog: the student builds the net ionic equation of one reaction on the element
// keyboard and checks it.

#include "answer/answer_check.h"
#include "answer/keyboard.h"
#include "answer/gui/keyboard_dialog.h"

class TAnswerWindow;

class TEquationDialog : public TKeyDialog {
    Q_OBJECT
public:
    // Ends with IDOK (3 points), 7 (fewer; answerText holds the final answer) or IDCANCEL (Quit).
    // tutoring may be null: an answer below 3 points then ends as "&Answer" would.
    TEquationDialog(QWidget* parent, const TReaction& reaction, TEquationText* answerText, int* points,
                    TTutoring* tutoring = nullptr);
    ~TEquationDialog() override;

    const TReaction& Reaction;
    TAnswerWindow* AnswerWindow;

protected:
    void PressKey(const TKeyButton& key) override;
    bool IsKeyEnabled(const TKeyButton& key) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CmOk();
    void CmRestart();
    void CmUndo();

    TEquationText* AnswerText;
    int* Points;
    TTutoring* Tutoring;
    TEquation Answer; // the live answer: the keyboard edits it, the answer window shows it
    TEquationKeyboard Keyboard;
};
