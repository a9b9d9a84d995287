#pragma once
// The check of "&Check": the answer is scored, a perfect one is congratulated and any other is
// tutored until it is right or the student asks for the answer. The check runs once and always
// ends the answer dialog.

#include "answer/correct_equation.h"
#include "answer/scoring.h"
#include "base/message_sink.h"
#include "chem/equation.h"
#include "chem/equation_text.h"
#include "library/reaction.h"

#include <string>

struct TTutoringResult {
    int Points;        // of the last scoring
    bool ReachedThree; // else the student asked for the answer, or nothing more could be corrected
    // The corrections shown, TCorrection bits of the results record (results/results_record.h).
    unsigned Corrections = 0;
    int Hints = 0;               // hints shown
    bool AskedForAnswer = false; // a dialog ended with "&Answer"
};

// The tutoring loop, which the tutoring subsystem provides.
class TTutoring {
public:
    virtual ~TTutoring() = default;
    // Leads the student through the corrections of the live answer, scoring it again against
    // correct with ScoreLive after each; it starts from the texts as the last scoring left them.
    virtual TTutoringResult Run(const TReaction& reaction, const TCorrectEquation& correct, TEquation& answer,
                                TEquationText& correctText, TEquationText& answerText) = 0;
};

inline constexpr const char* CongratulationsText = "Very good, you have the correct net ionic equation.";
inline constexpr const char* CongratulationsCaption = "Congratulations";
// The caption of the box that says why a "no reaction" question's equation is wrong.
inline constexpr const char* NoReactionCaption = "Oops";

// How a check ended: with 3 points, or below them with the answer text holding the final answer.
enum class TCheckEnd { Three, BelowThree };

struct TCheckResult {
    TCheckEnd End = TCheckEnd::Three;
    int Points = 0;
    bool Tutored = false; // the tutoring ran: the first scoring was below 3 and led into corrections
    int FirstPoints = 0;
    // The answer at the first scoring, in the library's text notation.
    std::string FirstAnswer = {};
    // What the tutoring did, when it ran.
    TTutoringResult Tutoring{0, false};
};

class TAnswerCheck {
public:
    // With no tutoring an answer below 3 points ends the check as "&Answer" would. correct is the
    // reaction's correct equation as the question asks it.
    TAnswerCheck(const TReaction& reaction, const TCorrectEquation& correct, TEquation& answer,
                 TEquationText& answerText, TMessageSink& messages, TTutoring* tutoring)
        : Reaction(reaction), Correct(correct), Answer(answer), AnswerText(answerText), Messages(messages),
          Tutoring(tutoring) {}

    // Scores the answer and tutors it when below 3; returns the final points, congratulating at 3.
    int CheckAnswer();
    // What "&Check" ends the dialog with. Below 3 points the answer text then holds the answer as
    // it stands, with its charges as entered.
    TCheckResult CmOk();

private:
    const TReaction& Reaction;
    const TCorrectEquation& Correct;
    TEquation& Answer;
    TEquationText& AnswerText;
    TMessageSink& Messages;
    TTutoring* Tutoring;
    TCheckResult Result;
};
