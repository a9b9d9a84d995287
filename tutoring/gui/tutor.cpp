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

int TTutor::IndexOf(const TFormula& formula, TSide side) const {
    return static_cast<int>(&formula - Answer->Formulas(side).data());
}

int TTutor::Changed(int code) {
    if (code != IDCANCEL)
        AnswerDialog->AnswerWindow->Invalidate();
    return code;
}

int TTutor::AskOxidationNumber(TFormula& formula, const char* correctCharge) {
    TChangeChargeDialog dialog(AnswerDialog, AnswerDialog->AnswerWindow, correctCharge, &formula);
    return dialog.Execute() == IDCANCEL ? IDCANCEL : IDOK;
}

int TTutor::AskDissociation(TFormula& formula, TSide side) {
    TSplitItDialog dialog(AnswerDialog, *Answer, side, IndexOf(formula, side));
    const int code = dialog.Execute();
    return Changed(code == IDSKIP || code == IDCANCEL ? code : IDOK);
}

int TTutor::AskCorrectSubstance(TFormula& formula, TSide side) {
    TEditSubstanceDialog dialog(AnswerDialog, *Reaction, *Answer, side, IndexOf(formula, side));
    return Changed(dialog.Execute() == IDCANCEL ? IDCANCEL : IDOK);
}

int TTutor::AskMissingSubstance(TSide side) {
    TAddSubstanceDialog dialog(AnswerDialog, *Reaction, *Answer, side);
    return Changed(dialog.Execute() == IDCANCEL ? IDCANCEL : IDOK);
}

void TTutor::HideAnswerDialog() { AnswerDialog->hide(); }

void TTutor::ShowAnswerDialog() { AnswerDialog->show(); }
