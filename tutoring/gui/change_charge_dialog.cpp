/*
 * Takes a charge from the list and judges it, over and over, until it is right or the dialog is
 * left. OK passes the choice and the live formula to ChooseCharge, then has the answer window
 * behind repainted. A right choice ends the dialog with IDOK; a wrong one rebuilds the lines from
 * the formula as it now stands and leaves the list open for another try.
 */
#include "tutoring/gui/change_charge_dialog.h"

#include "answer/gui/answer_window.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "tutoring/charge_choice.h"
#include "tutoring/gui/message_window.h"

#include <QComboBox>

namespace {

const TDialogTemplate ChangeChargeTemplate = {
    "Incorrect Charge",
    0,
    0,
    240,
    120,
    "MS Sans Serif",
    8,
    {
        {TControlKind::DropDownList, TChangeChargeDialog::ChargeList, "", 100, 56, 32, 60, "Charge"},
        {TControlKind::DefPushButton, IDOK, "OK", 20, 92, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "&Answer", 168, 92, 50, 16},
    }};

// The help about the dialog, which its boxes open too.
const QString HelpAbout = "charge";

} // namespace

TChangeChargeDialog::TChangeChargeDialog(QWidget* parent, TAnswerWindow* answerWindow,
                                         const char* correctCharge, TFormula* formula)
    : TDialog(parent, ChangeChargeTemplate), CorrectCharge(correctCharge), Formula(formula),
      AnswerWindow(answerWindow) {
    SetHelpSection(HelpAbout);
    MessageWindow = new TMessageWindow(this);
    MessageWindow->SetLines(StaticLines(*formula));
    const int listTop = Control(ChargeList)->geometry().top();
    // The height is measured from the lines, so they must be set first. With the list at 110,
    // lines that need 70 get 74 pixels, while lines that need 120 are held to 100, which keeps the
    // window clear of the list.
    AddControl(-1, MessageWindow,
               QRect(5, 5, width() - 10,
                     std::min(listTop - 10, std::max(50, MessageWindow->LinesHeight(width() - 10) + 4))));
    auto* list = Control<QComboBox>(ChargeList);
    list->setAccessibleName(QString::fromStdString(ChargeListName(*formula)));
    for (std::string_view charge : ChargeChoices)
        list->addItem(platform::ToQString(charge));
    // A list that cannot be edited takes only a text already among its items, so this has to
    // follow the loop.
    list->setCurrentText(platform::ToQString(ShownCharge(*formula)));
    list->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

void TChangeChargeDialog::CmOk() {
    const std::string choice = Control<QComboBox>(ChargeList)->currentText().toStdString();
    const bool right = ChooseCharge(*Formula, choice, CorrectCharge);
    AnswerWindow->Invalidate();
    if (right) {
        platform::MessageBox(this, platform::ToQString(RightChoiceText(choice)), RightChoiceCaption,
                             MB_OK | MB_ICONEXCLAMATION, {}, HelpAbout);
        EndDialog(IDOK);
        return;
    }
    MessageWindow->SetLines(StaticLines(*Formula));
    platform::MessageBox(this, platform::ToQString(WrongChoiceText(choice)), WrongChoiceCaption,
                         MB_OK | MB_ICONEXCLAMATION, {}, HelpAbout);
}
