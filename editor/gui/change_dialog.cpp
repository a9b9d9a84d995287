#include "editor/gui/change_dialog.h"

#include "editor/row_number.h"

#include <QLineEdit>

namespace {

const TDialogTemplate ChangeTemplate = {
    "Change/Delete Reaction",
    58,
    54,
    194,
    119,
    "MS Sans Serif",
    8,
    {
        {TControlKind::Static, -1, "Enter the number of the reaction you want to change or delete below:", 45,
         22, 108, 27},
        {TControlKind::Edit, TChangeDialog::NumberId, "", 87, 52, 18, 12, "Number of the reaction"},
        {TControlKind::DefPushButton, IDOK, "OK", 12, 96, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 129, 96, 50, 16},
    }};

} // namespace

TChangeDialog::TChangeDialog(QWidget* parent, std::string* numberText)
    : TDialog(parent, ChangeTemplate), NumberText(numberText) {
    auto* edit = Control<QLineEdit>(NumberId);
    edit->setMaxLength(NumberTextLength);
    edit->setText(QString::fromStdString(*numberText));
    edit->selectAll();
    edit->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

void TChangeDialog::CmOk() {
    *NumberText = Control<QLineEdit>(NumberId)->text().toStdString();
    EndDialog(IDOK);
}
