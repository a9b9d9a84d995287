#pragma once
// The quiz mode's client window: the prompt, the running score and the Start command.

#include "library/library_file.h"
#include "platform/command_target.h"
#include "quiz/quiz.h"

#include <QWidget>

class QPainter;

// How the answer dialog ended by its code: IDCANCEL (Quit, Esc or the close box) quits the quiz,
// IDBELOWTHREE was checked below 3 points, any other code earned 3.
TQuestionEnd QuestionEnd(int code);

class TQuizWindow : public QWidget, public platform::TCommandTarget {
    Q_OBJECT
public:
    // Loads the window's own copy of the reaction library from file.
    TQuizWindow(QWidget* parent, TLibraryFile& file);

    bool Command(int id) override;
    // Runs one quiz, from the choice of reaction types to the last question.
    void CmStart();
    void Paint(QPainter& painter);
    // The score has changed: repaint it and tell screen readers.
    void Invalidate();

    TQuiz Quiz;
    const std::string LibraryPath;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateAccessibleText();
};
