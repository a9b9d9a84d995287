#include "editor/gui/new_question_dialog.h"

#include "answer/gui/answer_window.h"
#include "answer/gui/message_boxes.h"
#include "library/text_encoding.h"

#include <QLineEdit>

namespace {

std::vector<TControlTemplate> QuestionControls() {
    return {
        {TControlKind::Static, -1, "Enter or edit the question below using the keyboard:", 32, 4, 244, 8},
        {TControlKind::Edit, 207, "", 32, 16, 260, 12, "Question"},
        {TControlKind::Static, -1,
         "Using the mouse and the buttons above enter the answer and it will appear below:", 28, 148, 260, 8},
    };
}

} // namespace

TNewQuestionDialog::TNewQuestionDialog(QWidget* parent, TReactionForm* form,
                                       const std::string& initialQuestion)
    : TEquationKeyDialog(parent, TKeyboardDialog::QuestionEditor, QRect(35, 39, 330, 253),
                         TKeyboardVariant::QuestionEditor, false, QuestionControls()),
      Form(form) {
    // No limit while typing: OK cuts the question to what the form holds.
    QuestionEdit = Control<QLineEdit>(207);
    QuestionEdit->setText(QString::fromStdString(TextAsUtf8(initialQuestion)));
    QuestionEdit->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

void TNewQuestionDialog::resizeEvent(QResizeEvent* event) {
    TKeyDialog::resizeEvent(event);
    AnswerWindow->setGeometry(40, height() - 150, width() - 80, 70);
}

// The form's own checks come first; only an entry they pass closes the dialog.
void TNewQuestionDialog::CmOk() {
    TMessageBoxes messages(this);
    if (!AcceptForm(Answer, QuestionEdit->text().toStdString(), *Form, messages))
        return;
    EndDialog(IDOK);
}
