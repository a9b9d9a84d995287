#include "tutoring/gui/tutor.h"

#include "answer/gui/answer_window.h"
#include "answer/gui/equation_dialog.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "tutoring/gui/split_it_dialog.h"
#include "tutoring/gui/substance_dialog.h"

TTutoringResult TTutor::Run(const TReaction& reaction, TEquation& answer, TEquationText& correctText,
                            TEquationText& answerText) {
    Reaction = &reaction;
    Answer = &answer;
    return TTutoringLoop(*this).Run(reaction, answer, correctText, answerText);
}

int TTutor::Changed(int code) {
    if (code != IDCANCEL)
        AnswerDialog.AnswerWindow->Invalidate();
    return code;
}

int TTutor::AskOxidationNumber(TSide side, int index, const char* correctCharge) {
    TChangeChargeDialog dialog(&AnswerDialog, AnswerDialog.AnswerWindow, correctCharge,
                               &Answer->Formulas(side)[index]);
    return dialog.Execute() == IDCANCEL ? IDCANCEL : IDOK;
}

int TTutor::AskDissociation(TSide side, int index) {
    TSplitItDialog dialog(&AnswerDialog, *Reaction, *Answer, side, index);
    const int code = dialog.Execute();
    return Changed(code == IDSKIP || code == IDCANCEL ? code : IDOK);
}

int TTutor::AskCorrectSubstance(TSide side, int index) {
    TEditSubstanceDialog dialog(&AnswerDialog, *Reaction, *Answer, side, index);
    return Changed(dialog.Execute() == IDCANCEL ? IDCANCEL : IDOK);
}

int TTutor::AskMissingSubstance(TSide side) {
    TAddSubstanceDialog dialog(&AnswerDialog, *Reaction, *Answer, side);
    return Changed(dialog.Execute() == IDCANCEL ? IDCANCEL : IDOK);
}

void TTutor::HideAnswerDialog() { AnswerDialog.hide(); }

void TTutor::ShowAnswerDialog() { AnswerDialog.show(); }

std::unique_ptr<TTutoring> MakeTutor(TEquationDialog& answerDialog) {
    return std::make_unique<TTutor>(answerDialog);
}
