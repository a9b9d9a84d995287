#include "answer/answer_check.h"

#include "answer/scoring.h"
#include "chem/notation.h"

#include <string>

int TAnswerCheck::CheckAnswer() {
    // A substance just started and never written is no part of the answer: no dialog, score line
    // or result shows it as an empty substance after a " + ".
    Answer.RemoveEmptyFormulas();
    TEquationText correctText;
    const int points = ScoreLive(Correct, Answer, correctText, AnswerText);
    if (points < MaxPoints) {
        Tutored = true;
        if (!Tutoring)
            return points;
        const TTutoringResult tutored = Tutoring->Run(Reaction, Correct, Answer, correctText, AnswerText);
        if (!tutored.ReachedThree)
            return tutored.Points;
    }
    // A balanced quiz's student sees the equation with its coefficients, as the result would show it.
    if (Correct.Mode == TEquationMode::Balanced)
        Messages.ShowExclamation(std::string(CongratulationsText) + "\n" + EquationDisplay(Correct.Text),
                                 CongratulationsCaption);
    else
        Messages.ShowExclamation(CongratulationsText, CongratulationsCaption);
    return MaxPoints;
}

TCheckResult TAnswerCheck::CmOk() {
    const int points = CheckAnswer();
    if (points == MaxPoints)
        return {TCheckEnd::Three, points, Tutored};
    AnswerText = Answer.ToText();
    return {TCheckEnd::BelowThree, points, Tutored};
}
