#pragma once
// The answer dialog: the student builds the net ionic equation of one reaction on the element
// keyboard and checks it.

#include "answer/answer_check.h"
#include "answer/gui/equation_key_dialog.h"

#include <functional>
#include <memory>

class QLabel;
class TEquationDialog;

// Where F1 in the check's "Congratulations" box opens the help.
inline constexpr const char* CongratulationsHelp = "congratulations";

// Makes the tutoring of a check, run over the answer dialog; the tutoring subsystem provides it.
using TTutorMaker = std::function<std::unique_ptr<TTutoring>(TEquationDialog& answerDialog)>;

// Makes the message sink of a check over the answer dialog, for boxes that offer more than OK.
using TMessagesMaker = std::function<std::unique_ptr<TMessageSink>(TEquationDialog& answerDialog)>;

class TEquationDialog : public TEquationKeyDialog {
    Q_OBJECT
public:
    // Ends with IDOK (3 points), IDBELOWTHREE (fewer; answerText holds the final answer) or IDCANCEL
    // (Quit). Without makeTutor an answer below 3 points ends as "&Answer" would; without
    // makeMessages the check's boxes are plain ones.
    TEquationDialog(QWidget* parent, const TReaction& reaction, const TCorrectEquation& correct,
                    TEquationText* answerText, int* points, TTutorMaker makeTutor = {},
                    TMessagesMaker makeMessages = {});

    const TReaction& Reaction;
    const TCorrectEquation Correct;
    // Shows where the question stands in its quiz ("Question 3 of 12 · 7 points so far") above the
    // answer, and tells screen readers with the question.
    void ShowPlace(const QString& text);
    // After "&Check": how the check went.
    const TCheckResult& Checked() const { return Result; }

    // Esc and the close box: the quiz ends only when the student says so.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CmOk();
    void PlaceLines();

    TEquationText* AnswerText;
    int* Points;
    TTutorMaker MakeTutor;
    TMessagesMaker MakeMessages;
    TCheckResult Result;
    QLabel* Place = nullptr;
};
