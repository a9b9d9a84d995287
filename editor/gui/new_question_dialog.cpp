#include "editor/gui/new_question_dialog.h"

#include "answer/gui/answer_window.h"
#include "answer/key_entry.h"
#include "editor/assistant_checks.h"
#include "library/text_encoding.h"
#include "platform/message_box.h"
#include "platform/message_boxes.h"
#include "platform/qt_text.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

std::vector<TControlTemplate> QuestionControls() {
    return {
        {TControlKind::Static, -1, "Enter or edit the question below using the keyboard:", 32, 4, 190, 8},
        {TControlKind::Static, QuestionRoomId, "", 222, 4, 90, 8},
        {TControlKind::Edit, QuestionEditId, "", 32, 16, 226, 12, "Question"},
        {TControlKind::PushButton, SuggestButtonId, "&Suggest", 262, 15, 50, 14},
        {TControlKind::Static, -1,
         "Using the mouse and the buttons above enter the answer and it will appear below:", 28, 148, 260, 8},
    };
}

} // namespace

TNewQuestionDialog::TNewQuestionDialog(QWidget* parent, TReactionForm* form,
                                       const std::string& initialQuestion,
                                       const std::vector<std::string>& initialKeys)
    : TEquationKeyDialog(parent, TKeyboardDialog::QuestionEditor, QRect(35, 39, 330, 253),
                         TKeyboardVariant::QuestionEditor, false, QuestionControls()),
      Form(form) {
    QuestionEdit = Control<QLineEdit>(QuestionEditId);
    Room = Control<QLabel>(QuestionRoomId);
    Room->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Kept = QString::fromStdString(TextAsUtf8(initialQuestion));
    QuestionEdit->setText(Kept);
    KeepToRoom(Kept);
    connect(QuestionEdit, &QLineEdit::textEdited, this,
            [this](const QString& edited) { KeepToRoom(edited); });
    QuestionEdit->setFocus();
    Bind(IDOK, [this] { CmOk(); });
    Bind(SuggestButtonId, [this] { CmSuggest(); });
    if (!initialKeys.empty())
        EnterAnswer(initialKeys);
}

void TNewQuestionDialog::resizeEvent(QResizeEvent* event) {
    TKeyDialog::resizeEvent(event);
    AnswerWindow->setGeometry(40, height() - 150, width() - 80, 70);
}

void TNewQuestionDialog::KeepToRoom(const QString& edited) {
    const std::string text = edited.toStdString();
    // An old library's question can be too long already: shortening it is always let through.
    if (QuestionRoom(text) < 0 && text.size() > Kept.toStdString().size()) {
        const bool pasted = edited.size() > Kept.size() + 1;
        const int cursor = QuestionEdit->cursorPosition() - int(edited.size() - Kept.size());
        QuestionEdit->setText(Kept);
        QuestionEdit->setCursorPosition(std::max(0, cursor));
        if (pasted)
            platform::MessageBox(this, QuestionNoRoomText, "Warning", MB_OK | MB_ICONEXCLAMATION);
        else
            platform::MessageBeep();
    } else {
        Kept = edited;
    }
    const QString room = QString::fromStdString(QuestionRoomText(Kept.toStdString()));
    Room->setText(room);
    QuestionEdit->setAccessibleDescription(room);
}

// The form's own checks come first; only an entry they pass closes the dialog, and one that cannot
// be balanced only when the teacher says to save it anyway.
void TNewQuestionDialog::CmOk() {
    TMessageBoxes messages(this);
    if (!AcceptForm(Answer, QuestionEdit->text().toStdString(), *Form, messages))
        return;
    if (const std::optional<std::string> question = CannotBalanceQuestion(*Form);
        question && platform::MessageBox(this, QString::fromStdString(*question), "Confirmation",
                                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    EndDialog(IDOK);
}

void TNewQuestionDialog::CmSuggest() {
    const TSuggestedAnswer answer = SuggestedAnswer(QuestionEdit->text().toStdString());
    if (answer.Keys.empty()) {
        platform::MessageBox(this, platform::ToQString(answer.Message), platform::ToQString(answer.Caption),
                             MB_OK | MB_ICONINFORMATION);
        return;
    }
    EnterAnswer(answer.Keys);
}

void TNewQuestionDialog::EnterAnswer(const std::vector<std::string>& keys) {
    Keyboard.CmRestart();
    EnterKeys(Keyboard, KeyboardLayout(TKeyboardDialog::QuestionEditor), keys);
    UpdateKeys();
    AnswerWindow->Invalidate();
}
