#pragma once
// The tutoring loop behind the answer dialog's check, with the four correction dialogs run over
// that dialog.

#include "tutoring/tutoring_loop.h"

class TEquationDialog;

class TTutor : public TTutoring, private TTutoringDialogs {
public:
    // The answer dialog is given once it exists; it is the parent of every correction dialog.
    void SetAnswerDialog(TEquationDialog* dialog) { AnswerDialog = dialog; }

    TTutoringResult Run(const TReaction& reaction, TEquation& answer, TEquationText& correctText,
                        TEquationText& answerText) override;

private:
    int AskOxidationNumber(TFormula& formula, const char* correctCharge) override;
    int AskDissociation(TFormula& formula, TSide side) override;
    int AskCorrectSubstance(TFormula& formula, TSide side) override;
    int AskMissingSubstance(TSide side) override;
    void HideAnswerDialog() override;
    void ShowAnswerDialog() override;

    int IndexOf(const TFormula& formula, TSide side) const;
    // What a dialog that changed the answer ends with, the answer view repainted.
    int Changed(int code);

    TEquationDialog* AnswerDialog = nullptr;
    const TReaction* Reaction = nullptr; // while Run runs
    TEquation* Answer = nullptr;
};
