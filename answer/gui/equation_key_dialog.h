#pragma once
// The base of the dialogs that build a whole equation on the element keyboard (the answer dialog
// and the question editor): it owns the live equation, edits it by the keyboard's rules, shows it
// in its answer window and binds "&Restart" and "&Undo".

#include "answer/gui/keyboard_dialog.h"
#include "answer/keyboard.h"

class TAnswerWindow;

class TEquationKeyDialog : public TKeyDialog {
    Q_OBJECT
public:
    TAnswerWindow* AnswerWindow;

protected:
    // The answer window is placed by the subclass.
    TEquationKeyDialog(QWidget* parent, TKeyboardDialog dialog, QRect place, TKeyboardVariant variant,
                       bool hasCaret, std::vector<TControlTemplate> ownControls = {});
    ~TEquationKeyDialog() override;

    void PressKey(const TKeyButton& key) override;
    bool IsKeyEnabled(const TKeyButton& key) const override;
    TTyped TypeCharacter(char c) override;

    TEquation Answer; // the live answer: the keyboard edits it, the answer window shows it
    TEquationKeyboard Keyboard;
    TEquationTypist Typist;

private:
    void CmRestart();
    void CmUndo();
};
