#include "answer/gui/equation_dialog.h"

#include "answer/gui/answer_window.h"
#include "answer/gui/message_boxes.h"

TEquationDialog::TEquationDialog(QWidget* parent, const TReaction& reaction, TEquationText* answerText,
                                 int* points, TTutoring* tutoring)
    : TKeyDialog(parent, TKeyboardDialog::Answer, QRect(35, 39, 330, 252)), Reaction(reaction),
      AnswerText(answerText), Points(points), Tutoring(tutoring), Keyboard(Answer) {
    AddQuestion(reaction.Question);

    AnswerWindow = new TAnswerWindow(this, true);
    AnswerWindow->SetEquation(&Answer);
    UpdateKeys();

    Bind(IDOK, [this] { CmOk(); });
    Bind(205, [this] { CmRestart(); });
    Bind(206, [this] { CmUndo(); });
}

TEquationDialog::~TEquationDialog() = default;

void TEquationDialog::resizeEvent(QResizeEvent* event) {
    TKeyDialog::resizeEvent(event);
    AnswerWindow->setGeometry(10, height() - 150, width() - 20, 100);
}

void TEquationDialog::PressKey(const TKeyButton& key) {
    Keyboard.Press(key);
    AnswerWindow->Invalidate();
}

bool TEquationDialog::IsKeyEnabled(const TKeyButton& key) const { return Keyboard.IsKeyEnabled(key); }

void TEquationDialog::CmRestart() {
    Keyboard.CmRestart();
    UpdateKeys();
    AnswerWindow->Invalidate();
}

void TEquationDialog::CmUndo() {
    Keyboard.CmUndo();
    UpdateKeys();
    AnswerWindow->Invalidate();
}

void TEquationDialog::CmOk() {
    TMessageBoxes messages(this);
    TAnswerCheck check(Reaction, Answer, *AnswerText, messages, Tutoring);
    const TCheckResult result = check.CmOk();
    *Points = result.Points;
    AnswerWindow->Invalidate();
    EndDialog(result.Code);
}
