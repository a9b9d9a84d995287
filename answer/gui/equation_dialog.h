#pragma once
// The answer dialog: the student builds the net ionic equation of one reaction on the element
// keyboard and checks it.

#include "answer/answer_check.h"
#include "answer/gui/equation_key_dialog.h"

class TEquationDialog : public TEquationKeyDialog {
    Q_OBJECT
public:
    // Ends with IDOK (3 points), 7 (fewer; answerText holds the final answer) or IDCANCEL (Quit).
    // tutoring may be null: an answer below 3 points then ends as "&Answer" would.
    TEquationDialog(QWidget* parent, const TReaction& reaction, TEquationText* answerText, int* points,
                    TTutoring* tutoring = nullptr);

    const TReaction& Reaction;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CmOk();

    TEquationText* AnswerText;
    int* Points;
    TTutoring* Tutoring;
};
