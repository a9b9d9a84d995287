#include "printing/gui/printout_dialog.h"

#include "printing/versions.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

const TDialogTemplate VersionsTemplate = {
    "Print Versions",
    60,
    60,
    170,
    62,
    "MS Sans Serif",
    8,
    {
        {TControlKind::Static, -1, "Number of versions, each with its own answer key:", 10, 8, 150, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 10, 20, 40, 60, "Number of versions"},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 40, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 40, 50, 16},
    }};

const TDialogTemplate PdfTemplate = {
    "Save Quiz as PDF",
    60,
    60,
    170,
    74,
    "MS Sans Serif",
    8,
    {
        {TControlKind::CheckBox, TPrintoutDialog::KeyId, "Add the answer &key", 10, 8, 150, 10},
        {TControlKind::CheckBox, TPrintoutDialog::VersionsId, "&Versions of the quiz:", 10, 24, 90, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 104, 22, 40, 60, "Number of versions"},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 52, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 52, 50, 16},
    }};

} // namespace

TPrintoutDialog::TPrintoutDialog(QWidget* parent, TKind kind, TPrintoutChoice* choice)
    : TDialog(parent, kind == Versions ? VersionsTemplate : PdfTemplate), Kind(kind), Choice(choice) {
    auto* count = Control<QComboBox>(CountId);
    for (int n = MinVersions; n <= MaxVersions; ++n)
        count->addItem(QString::number(n), n);
    count->setCurrentIndex(std::max(0, count->findData(choice->Versions)));
    if (kind == Pdf) {
        auto* key = Control<QCheckBox>(KeyId);
        auto* versions = Control<QCheckBox>(VersionsId);
        key->setChecked(choice->Key);
        versions->setChecked(choice->Versions != 0);
        count->setEnabled(versions->isChecked());
        connect(versions, &QCheckBox::toggled, count, &QWidget::setEnabled);
        key->setFocus();
    } else {
        count->setFocus();
    }
    Bind(IDOK, [this] { CmOk(); });
}

void TPrintoutDialog::CmOk() {
    const int count = Control<QComboBox>(CountId)->currentData().toInt();
    if (Kind == Versions)
        *Choice = {true, count};
    else
        *Choice = {Control<QCheckBox>(KeyId)->isChecked(),
                   Control<QCheckBox>(VersionsId)->isChecked() ? count : 0};
    EndDialog(IDOK);
}
