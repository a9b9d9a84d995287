#pragma once
// The quiz mode's client window: the prompt, the running score and the Start and Practice commands.

#include "library/gui/type_dialog.h"
#include "library/library_file.h"
#include "platform/command_target.h"
#include "quiz/quiz.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

class QPainter;

// How the answer dialog ended by its code: IDCANCEL (Quit, Esc or the close box) quits the quiz,
// IDBELOWTHREE was checked below 3 points, any other code earned 3.
TQuestionEnd QuestionEnd(int code);

// The student's name and the balanced choice of the last quiz, as kept for the next.
TQuizChoices RememberedQuizChoices();

class TQuizWindow : public QWidget, public platform::TCommandTarget {
    Q_OBJECT
public:
    // Loads the window's own copy of the reaction library from file.
    TQuizWindow(QWidget* parent, TLibraryFile& file);

    bool Command(int id) override;
    // Runs one quiz, from the choice of reaction types to the last question.
    void CmStart();
    // Runs one practice of generated questions, from the Practice dialog to the last question.
    void CmPractice();
    // Runs one quiz over the reactions at chosen (indices of the quiz's library), with the choices
    // last taken.
    void StartChosen(const std::vector<std::size_t>& chosen, TQuizOrder order);
    // Gives the quizzes from now on the name and the choices, and keeps them for the next run.
    void TakeChoices(const TQuizChoices& choices);
    void Paint(QPainter& painter);
    // The score has changed: repaint it and tell screen readers.
    void Invalidate();

    TQuiz Quiz;
    const std::string LibraryPath;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs quiz with the dialogs of this window, the results folder read afresh.
    void Run(const std::function<void(TQuizDialogs&, const TQuiz::TRandom&)>& quiz);
    void UpdateAccessibleText();
};
