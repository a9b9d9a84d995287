#pragma once
// The tutoring loop: after a check below 3 points it leads the student through the corrections of
// the live answer, side by side, reactants first, one dialog at a time, scoring the answer again
// after each, until it earns 3 points or the student asks for the answer. Once the species are
// right, a balanced answer's coefficients are corrected last.

#include "answer/answer_check.h"

// How a correction dialog ended: the correction was made, the dissociation was skipped, or the
// student pressed "&Answer" (the loop then ends).
enum class TCorrectionEnd { Made, Skipped, Answer };

// The four correction dialogs and the answer dialog around them, as the loop needs them.
class TTutoringDialogs {
public:
    virtual ~TTutoringDialogs() = default;
    // Each names a formula of the live answer by its side and its index there.
    // The formula has the right formula text; correctCharge is the right charge in the signed form.
    virtual TCorrectionEnd AskCharge(TSide side, int index, const char* correctCharge) = 0;
    // The formula is a compound of the side that holds a missing substance.
    virtual TCorrectionEnd AskDissociation(TSide side, int index) = 0;
    // The formula does not belong to the correct equation.
    virtual TCorrectionEnd AskCorrectSubstance(TSide side, int index) = 0;
    // Something is missing on the side; the dialog does not say what.
    virtual TCorrectionEnd AskMissingSubstance(TSide side) = 0;
    // Every species is right and some coefficient is not: the balance dialog edits the coefficients
    // of the live answer, saying BalanceMessage and, on "&Hint", BalanceHint of it as it stands.
    // correct holds the correct coefficients.
    virtual TCorrectionEnd AskBalance(const TEquationText& correct) = 0;
    // The substance dialogs cover the answer dialog, which is hidden while they are open.
    virtual void HideAnswerDialog() = 0;
    virtual void ShowAnswerDialog() = 0;
};

class TTutoringLoop : public TTutoring {
public:
    explicit TTutoringLoop(TTutoringDialogs& dialogs) : Dialogs(dialogs) {}

    // Ends when the answer earns 3 points, when a dialog ends with Answer (with the points of the
    // last scoring) or when a whole pass over both sides finds nothing a dialog could correct, as
    // for a reaction without products, which never earns 3.
    TTutoringResult Run(const TReaction& reaction, const TCorrectEquation& correct, TEquation& answer,
                        TEquationText& correctText, TEquationText& answerText) override;

private:
    TTutoringDialogs& Dialogs;
};
