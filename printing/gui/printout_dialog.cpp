#include "printing/gui/printout_dialog.h"

#include "printing/versions.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

TControlTemplate BalancedBox(int y) {
    return {TControlKind::CheckBox, TPrintoutDialog::BalancedId, "&Balanced equations", 10, y, 150, 10};
}

// The quiz and the key offer only the balanced choice.
TDialogTemplate BalancedTemplate(std::string_view caption) {
    return {caption,
            60,
            60,
            170,
            46,
            "MS Sans Serif",
            8,
            {
                BalancedBox(8),
                {TControlKind::DefPushButton, IDOK, "OK", 10, 24, 50, 16},
                {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 24, 50, 16},
            }};
}

const TDialogTemplate VersionsTemplate = {
    "Print Versions",
    60,
    60,
    170,
    78,
    "MS Sans Serif",
    8,
    {
        {TControlKind::Static, -1, "Number of versions, each with its own answer key:", 10, 8, 150, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 10, 20, 40, 60, "Number of versions"},
        BalancedBox(40),
        {TControlKind::DefPushButton, IDOK, "OK", 10, 56, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 56, 50, 16},
    }};

const TDialogTemplate PdfTemplate = {
    "Save Quiz as PDF",
    60,
    60,
    170,
    90,
    "MS Sans Serif",
    8,
    {
        {TControlKind::CheckBox, TPrintoutDialog::KeyId, "Add the answer &key", 10, 8, 150, 10},
        {TControlKind::CheckBox, TPrintoutDialog::VersionsId, "&Versions of the quiz:", 10, 24, 90, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 104, 22, 40, 60, "Number of versions"},
        BalancedBox(40),
        {TControlKind::DefPushButton, IDOK, "OK", 10, 68, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 68, 50, 16},
    }};

const TDialogTemplate QuizTemplate = BalancedTemplate("Print Quiz");
const TDialogTemplate KeyTemplate = BalancedTemplate("Print Answer Key");

const TDialogTemplate& Template(TPrintoutDialog::TKind kind) {
    switch (kind) {
    case TPrintoutDialog::Quiz:
        return QuizTemplate;
    case TPrintoutDialog::Key:
        return KeyTemplate;
    case TPrintoutDialog::Versions:
        return VersionsTemplate;
    case TPrintoutDialog::Pdf:
        break;
    }
    return PdfTemplate;
}

} // namespace

TPrintoutDialog::TPrintoutDialog(QWidget* parent, TKind kind, TPrintoutChoice* choice)
    : TDialog(parent, Template(kind)), Kind(kind), Choice(choice) {
    auto* balanced = Control<QCheckBox>(BalancedId);
    balanced->setChecked(choice->Balanced);
    Bind(IDOK, [this] { CmOk(); });
    if (kind == Quiz || kind == Key) {
        balanced->setFocus();
        return;
    }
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
}

void TPrintoutDialog::CmOk() {
    Choice->Balanced = Control<QCheckBox>(BalancedId)->isChecked();
    if (Kind == Versions || Kind == Pdf) {
        const int count = Control<QComboBox>(CountId)->currentData().toInt();
        const bool pdf = Kind == Pdf;
        Choice->Key = !pdf || Control<QCheckBox>(KeyId)->isChecked();
        Choice->Versions = !pdf || Control<QCheckBox>(VersionsId)->isChecked() ? count : 0;
    }
    EndDialog(IDOK);
}
