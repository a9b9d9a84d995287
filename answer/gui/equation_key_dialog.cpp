#include "answer/gui/equation_key_dialog.h"

#include "answer/gui/answer_window.h"

TEquationKeyDialog::TEquationKeyDialog(QWidget* parent, TKeyboardDialog dialog, QRect place,
                                       TKeyboardVariant variant, bool hasCaret,
                                       std::vector<TControlTemplate> ownControls)
    : TKeyDialog(parent, dialog, place, std::move(ownControls)), Keyboard(Answer, variant),
      Typist(Keyboard, KeyboardLayout(dialog)) {
    AnswerWindow = new TAnswerWindow(this, hasCaret);
    AnswerWindow->SetEquation(&Answer);
    SetTypedView(AnswerWindow);
    UpdateKeys();
    Bind(RestartButtonId, [this] { CmRestart(); });
    Bind(UndoButtonId, [this] { CmUndo(); });
}

TEquationKeyDialog::~TEquationKeyDialog() { DestroyControls(); }

void TEquationKeyDialog::PressKey(const TKeyButton& key) {
    Keyboard.Press(key);
    AnswerWindow->Invalidate();
}

bool TEquationKeyDialog::IsKeyEnabled(const TKeyButton& key) const { return Keyboard.IsKeyEnabled(key); }

TTyped TEquationKeyDialog::TypeCharacter(char c) {
    const TTyped typed = Typist.Type(c);
    AnswerWindow->Invalidate();
    return typed;
}

void TEquationKeyDialog::CmRestart() {
    Keyboard.CmRestart();
    UpdateKeys();
    AnswerWindow->Invalidate();
}

void TEquationKeyDialog::CmUndo() {
    Keyboard.CmUndo();
    UpdateKeys();
    AnswerWindow->Invalidate();
}
