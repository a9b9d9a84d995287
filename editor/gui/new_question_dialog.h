#pragma once
// Dialog 610, the question editor: the question typed into an edit, its net ionic equation built
// on the element keyboard, and OK's checks filling the caller's reaction form.

#include "answer/gui/keyboard_dialog.h"
#include "answer/keyboard.h"
#include "editor/reaction_form.h"

#include <string>

class QLineEdit;
class TAnswerWindow;

class TNewQuestionDialog : public TKeyDialog {
    Q_OBJECT
public:
    // form is the caller's zeroed form, written when OK accepts the entry; initialQuestion (as a
    // record holds it) is shown in the question edit. The answer starts empty.
    TNewQuestionDialog(QWidget* parent, TReactionForm* form, const std::string& initialQuestion);
    ~TNewQuestionDialog() override;

    QLineEdit* QuestionEdit;
    TAnswerWindow* AnswerWindow;

protected:
    void PressKey(const TKeyButton& key) override;
    bool IsKeyEnabled(const TKeyButton& key) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CmOk();
    void CmRestart();
    void CmUndo();

    TReactionForm* Form;
    TEquation Answer; // the keyboard edits it, the answer window shows it
    TEquationKeyboard Keyboard;
};
