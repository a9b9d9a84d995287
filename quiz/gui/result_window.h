#pragma once
// "Sorry, you are incorrect": the question, the student's equation above the correct one, and the
// points, after a question that earned fewer than 3.

#include "assistant/steps.h"
#include "platform/dialog.h"
#include "quiz/result_layout.h"

class TResultWindow : public platform::TDialog {
    Q_OBJECT
public:
    // score and total already include this question. With steps the dialog offers "&Steps" beside OK.
    TResultWindow(QWidget* parent, const TEquationText& correctText, const TEquationText& answerText,
                  const std::string& question, int points, int score, int total,
                  std::optional<TSteps> steps = std::nullopt);

    const TResultLayout& Layout() const { return Items; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void GrowToFit();

    TResultLayout Items;
    std::optional<TSteps> Steps;
};
