#pragma once
// The tutoring loop behind the answer dialog's check, with the four correction dialogs run over
// that dialog.

#include "tutoring/tutoring_loop.h"

#include <memory>

class TEquationDialog;

class TTutor : public TTutoring, private TTutoringDialogs {
public:
    // The answer dialog whose check the tutor serves: the parent of every correction dialog.
    explicit TTutor(TEquationDialog& answerDialog) : AnswerDialog(answerDialog) {}

    TTutoringResult Run(const TReaction& reaction, TEquation& answer, TEquationText& correctText,
                        TEquationText& answerText) override;

private:
    int AskOxidationNumber(TSide side, int index, const char* correctCharge) override;
    int AskDissociation(TSide side, int index) override;
    int AskCorrectSubstance(TSide side, int index) override;
    int AskMissingSubstance(TSide side) override;
    void HideAnswerDialog() override;
    void ShowAnswerDialog() override;

    // What a dialog that changed the answer ends with, the answer view repainted.
    int Changed(int code);

    TEquationDialog& AnswerDialog;
    const TReaction* Reaction = nullptr; // while Run runs
    TEquation* Answer = nullptr;
};

// The answer dialog's tutor maker (TTutorMaker).
std::unique_ptr<TTutoring> MakeTutor(TEquationDialog& answerDialog);
