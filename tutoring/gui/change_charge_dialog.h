#pragma once
// The charge dialog: the student's formula is right but its charge is not; every
// choice is written onto the formula at once and judged, until the right one or "&Answer".

#include "platform/dialog.h"

struct TFormula;
class TAnswerWindow;
class THintWindow;

class TChangeChargeDialog : public platform::TDialog {
    Q_OBJECT
public:
    // formula is in the live answer that answerWindow shows; correctCharge is in the signed form.
    TChangeChargeDialog(QWidget* parent, TAnswerWindow* answerWindow, const char* correctCharge,
                        TFormula* formula);

    static constexpr int ChargeList = 102; // the charges to choose from

    THintWindow* MessageWindow; // the lines naming the formula and its charge

private:
    void CmOk();

    const char* CorrectCharge;
    TFormula* Formula;
    TAnswerWindow* AnswerWindow;
};
