#include "answer/answer_check.h"

#include "answer/scoring.h"
#include "assistant/suggest.h"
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
        // The corrections lead to an equation, never to "no reaction": the student is told why
        // nothing reacts where the assistant knows, and otherwise sees the answer.
        if (Correct.Text.NoReaction) {
            if (IonsStayInSolution(Derive(Reaction.QuestionText())))
                Messages.ShowExclamation(StayInSolutionText, NoReactionCaption);
            return points;
        }
        // What the student wrote before "no reaction" is where the corrections start; left
        // as it was, the answer is still the student's "no reaction".
        const bool noReaction = Answer.NoReaction;
        Answer.NoReaction = false;
        const TEquationText started = Answer.ToText();
        if (noReaction)
            ScoreLive(Correct, Answer, correctText, AnswerText);
        if (Tutoring) {
            Result.Tutored = true;
            Result.Tutoring = Tutoring->Run(Reaction, Correct, Answer, correctText, AnswerText);
        }
        if (!Tutoring || !Result.Tutoring.ReachedThree) {
            Answer.NoReaction = noReaction && Answer.ToText() == started;
            return Tutoring ? Result.Tutoring.Points : points;
        }
    }
    // A balanced quiz's student sees the equation with its coefficients, as the result would show it.
    if (Correct.Mode == TEquationMode::Balanced)
        Messages.ShowExclamation(std::string(CongratulationsText) + "\n" + EquationDisplay(Correct.Text),
                                 CongratulationsCaption);
    else if (Correct.Text.NoReaction && IonsStayInSolution(Derive(Reaction.QuestionText())))
        Messages.ShowExclamation(std::string(CongratulationsText) + "\n" + std::string(StayInSolutionText),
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
