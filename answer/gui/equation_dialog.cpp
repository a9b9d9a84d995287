#include "answer/gui/equation_dialog.h"

#include "answer/gui/answer_window.h"
#include "chem/spoken.h"
#include "library/text_encoding.h"
#include "platform/message_box.h"
#include "platform/message_boxes.h"

#include <QLabel>

TEquationDialog::TEquationDialog(QWidget* parent, const TReaction& reaction, const TCorrectEquation& correct,
                                 TEquationText* answerText, int* points, TTutorMaker makeTutor,
                                 TMessagesMaker makeMessages)
    : TEquationKeyDialog(parent,
                         correct.Mode == TEquationMode::Balanced ? TKeyboardDialog::BalancedAnswer
                                                                 : TKeyboardDialog::Answer,
                         QRect(35, 39, 330, 252), AnswerVariant(correct.Mode), true),
      Reaction(reaction), Correct(correct), AnswerText(answerText), Points(points),
      MakeTutor(std::move(makeTutor)), MakeMessages(std::move(makeMessages)) {
    AddQuestion(reaction.Question);
    // Read with the caption as the dialog opens: the focus is on "&Check", not on the question.
    QString description = QString::fromStdString(Spoken(TextAsUtf8(reaction.Question)));
    // In a balanced quiz, under the question: this one is asked as the plain quiz asks it.
    if (correct.WithoutCoefficients) {
        AddStatic(WithoutCoefficientsText, QRect(10, 45, 450, fontMetrics().height()));
        description += QString("\n") + WithoutCoefficientsText;
    }
    setAccessibleDescription(description);
    SetHelpSection("keyboard");
    Bind(IDOK, [this] { CmOk(); });
}

void TEquationDialog::ShowPlace(const QString& text) {
    Place = AddStatic(text, {});
    Place->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    setAccessibleDescription(text + "\n" + accessibleDescription());
    PlaceLines();
}

void TEquationDialog::resizeEvent(QResizeEvent* event) {
    TKeyDialog::resizeEvent(event);
    PlaceLines();
}

// The answer window, and the place in the quiz on the line above it, at its right.
void TEquationDialog::PlaceLines() {
    AnswerWindow->setGeometry(10, height() - 150, width() - 20, 100);
    if (Place) {
        const int line = Place->fontMetrics().lineSpacing();
        Place->setGeometry(10, AnswerWindow->y() - line - 2, width() - 20, line);
    }
}

void TEquationDialog::CmOk() {
    const std::unique_ptr<TMessageSink> messages =
        MakeMessages ? MakeMessages(*this) : std::make_unique<TMessageBoxes>(this, CongratulationsHelp);
    const std::unique_ptr<TTutoring> tutoring = MakeTutor ? MakeTutor(*this) : nullptr;
    TAnswerCheck check(Reaction, Correct, Answer, *AnswerText, *messages, tutoring.get());
    // Repainted as the check leaves it, before the first tutoring dialog opens over it.
    AnswerWindow->Invalidate();
    Result = check.CmOk();
    *Points = Result.Points;
    EndDialog(Result.End == TCheckEnd::Three ? IDOK : IDBELOWTHREE);
}

void TEquationDialog::reject() {
    if (platform::MessageBox(this, EndQuizText, EndQuizCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
        IDYES)
        EndDialog(IDCANCEL);
}
