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

    TTutoringResult Run(const TReaction& reaction, const TCorrectEquation& correct, TEquation& answer,
                        TEquationText& correctText, TEquationText& answerText) override;

private:
    TCorrectionEnd AskCharge(TSide side, int index, const char* correctCharge) override;
    TCorrectionEnd AskDissociation(TSide side, int index) override;
    TCorrectionEnd AskCorrectSubstance(TSide side, int index) override;
    TCorrectionEnd AskMissingSubstance(TSide side) override;
    TCorrectionEnd AskBalance(const TEquationText& correct) override;
    void HideAnswerDialog() override;
    void ShowAnswerDialog() override;

    // How a dialog that may have changed the answer ended, the answer view repainted unless it
    // ended with "&Answer".
    TCorrectionEnd Changed(int code);

    TEquationDialog& AnswerDialog;
    const TReaction* Reaction = nullptr; // while Run runs
    TEquation* Answer = nullptr;
    int Hints = 0; // shown while Run runs
};

// How a correction dialog ended by its code: IDCANCEL ("&Answer", Esc or the close box) asks for
// the answer, IDSKIP skipped the dissociation, any other code made the correction.
TCorrectionEnd CorrectionEnd(int code);

// The answer dialog's tutor maker (TTutorMaker).
std::unique_ptr<TTutoring> MakeTutor(TEquationDialog& answerDialog);
