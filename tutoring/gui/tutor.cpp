#include "tutoring/gui/tutor.h"

#include "answer/gui/answer_window.h"
#include "answer/gui/equation_dialog.h"
#include "tutoring/gui/balance_dialog.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "tutoring/gui/split_it_dialog.h"
#include "tutoring/gui/substance_dialog.h"

TTutoringResult TTutor::Run(const TReaction& reaction, const TCorrectEquation& correct, TEquation& answer,
                            TEquationText& correctText, TEquationText& answerText) {
    Reaction = &reaction;
    Answer = &answer;
    Hints = 0;
    TTutoringResult result = TTutoringLoop(*this).Run(reaction, correct, answer, correctText, answerText);
    result.Hints = Hints;
    return result;
}

TCorrectionEnd CorrectionEnd(int code) {
    if (code == IDCANCEL)
        return TCorrectionEnd::Answer;
    return code == IDSKIP ? TCorrectionEnd::Skipped : TCorrectionEnd::Made;
}

TCorrectionEnd TTutor::Changed(int code) {
    const TCorrectionEnd end = CorrectionEnd(code);
    if (end != TCorrectionEnd::Answer)
        AnswerDialog.AnswerWindow->Invalidate();
    return end;
}

TCorrectionEnd TTutor::AskCharge(TSide side, int index, const char* correctCharge) {
    TChangeChargeDialog dialog(&AnswerDialog, AnswerDialog.AnswerWindow, correctCharge,
                               &Answer->Formulas(side)[static_cast<std::size_t>(index)]);
    return CorrectionEnd(dialog.Execute());
}

TCorrectionEnd TTutor::AskDissociation(TSide side, int index) {
    TSplitItDialog dialog(&AnswerDialog, *Reaction, *Answer, side, index);
    return Changed(dialog.Execute());
}

TCorrectionEnd TTutor::AskCorrectSubstance(TSide side, int index) {
    TEditSubstanceDialog dialog(&AnswerDialog, *Reaction, *Answer, side, index);
    return Changed(dialog.Execute());
}

TCorrectionEnd TTutor::AskMissingSubstance(TSide side) {
    TAddSubstanceDialog dialog(&AnswerDialog, *Reaction, *Answer, side);
    const int code = dialog.Execute();
    Hints += dialog.HintsUsed();
    return Changed(code);
}

TCorrectionEnd TTutor::AskBalance(const TEquationText& correct) {
    TBalanceDialog dialog(&AnswerDialog, AnswerDialog.AnswerWindow, correct, *Answer);
    const int code = dialog.Execute();
    Hints += dialog.HintsUsed();
    return CorrectionEnd(code);
}

void TTutor::HideAnswerDialog() { AnswerDialog.hide(); }

void TTutor::ShowAnswerDialog() { AnswerDialog.show(); }

std::unique_ptr<TTutoring> MakeTutor(TEquationDialog& answerDialog) {
    return std::make_unique<TTutor>(answerDialog);
}
