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
    Result.FirstPoints = points;
    Result.FirstAnswer = EquationNotation(Answer);
    if (points < MaxPoints) {
        Result.Tutored = true;
        if (!Tutoring)
            return points;
        Result.Tutoring = Tutoring->Run(Reaction, Correct, Answer, correctText, AnswerText);
        if (!Result.Tutoring.ReachedThree)
            return Result.Tutoring.Points;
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
    Result.Points = CheckAnswer();
    Result.End = Result.Points == MaxPoints ? TCheckEnd::Three : TCheckEnd::BelowThree;
    if (Result.End == TCheckEnd::BelowThree)
        AnswerText = Answer.ToText();
    return Result;
}
