#include "printing/gui/printout_dialog.h"

#include "platform/message_box.h"
#include "printing/versions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

#include <string>

namespace {

TControlTemplate BalancedBox(int y) {
    return {TControlKind::CheckBox, TPrintoutDialog::BalancedId, "&Balanced equations", 10, y, 150, 10};
}

// The key's steps under each question the assistant derives.
TControlTemplate StepsBox(int x, int y) {
    return {TControlKind::CheckBox,     TPrintoutDialog::StepsId, "with the &steps", x, y, 160 - x, 10,
            "Answer key with the steps"};
}

// The set number's box, empty for a new set, with its label at x.
TControlTemplate SetLabel(int x, int y) {
    return {TControlKind::Static, -1, "Same orders as set:", x, y + 2, 80, 10};
}
TControlTemplate SetBox(int x, int y) {
    return {TControlKind::Edit, TPrintoutDialog::SetId, "", x + 82, y, 40, 12, "Same orders as set"};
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
    106,
    "MS Sans Serif",
    8,
    {
        {TControlKind::Static, -1, "Number of versions, each with its own answer key:", 10, 8, 150, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 10, 20, 40, 60, "Number of versions"},
        SetLabel(10, 36),
        SetBox(10, 36),
        BalancedBox(54),
        StepsBox(10, 68),
        {TControlKind::DefPushButton, IDOK, "OK", 10, 84, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 84, 50, 16},
    }};

const TDialogTemplate PdfTemplate = {
    "Save Quiz as PDF",
    60,
    60,
    170,
    118,
    "MS Sans Serif",
    8,
    {
        {TControlKind::CheckBox, TPrintoutDialog::KeyId, "Add the answer &key", 10, 8, 150, 10},
        StepsBox(22, 20),
        {TControlKind::CheckBox, TPrintoutDialog::VersionsId, "&Versions of the quiz:", 10, 38, 90, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 104, 36, 40, 60, "Number of versions"},
        SetLabel(22, 52),
        SetBox(22, 52),
        BalancedBox(70),
        {TControlKind::DefPushButton, IDOK, "OK", 10, 96, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 96, 50, 16},
    }};

const TDialogTemplate QuizTemplate = BalancedTemplate("Print Quiz");

// The key alone of the list's order, or, with a set number, the keys of that set's versions.
const TDialogTemplate KeyTemplate = {
    "Print Answer Key",
    60,
    60,
    170,
    92,
    "MS Sans Serif",
    8,
    {
        BalancedBox(8),
        StepsBox(10, 22),
        SetLabel(10, 36),
        SetBox(10, 36),
        {TControlKind::Static, -1, "Number of versions:", 10, 54, 80, 10},
        {TControlKind::DropDownList, TPrintoutDialog::CountId, "", 92, 52, 40, 60, "Number of versions"},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 70, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 70, 50, 16},
    }};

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
    SetHelpSection("printoptions");
    auto* balanced = Control<QCheckBox>(BalancedId);
    balanced->setChecked(choice->Balanced);
    Bind(IDOK, [this] { CmOk(); });
    if (kind == Quiz) {
        balanced->setFocus();
        return;
    }
    auto* count = Control<QComboBox>(CountId);
    for (int n = MinVersions; n <= MaxVersions; ++n)
        count->addItem(QString::number(n), n);
    count->setCurrentIndex(std::max(0, count->findData(choice->Versions)));
    Control<QCheckBox>(StepsId)->setChecked(choice->Steps);
    auto* set = Control<QLineEdit>(SetId);
    set->setValidator(new QIntValidator(0, MaxSet, set));
    set->setMaxLength(static_cast<int>(std::to_string(MaxSet).size()));
    if (choice->Set != 0)
        set->setText(QString::number(choice->Set));
    if (kind == Pdf) {
        auto* key = Control<QCheckBox>(KeyId);
        auto* versions = Control<QCheckBox>(VersionsId);
        key->setChecked(choice->Key);
        auto* steps = Control<QCheckBox>(StepsId);
        steps->setEnabled(key->isChecked());
        connect(key, &QCheckBox::toggled, steps, &QWidget::setEnabled);
        versions->setChecked(choice->Versions != 0);
        count->setEnabled(versions->isChecked());
        set->setEnabled(versions->isChecked());
        connect(versions, &QCheckBox::toggled, count, &QWidget::setEnabled);
        connect(versions, &QCheckBox::toggled, set, &QWidget::setEnabled);
        key->setFocus();
    } else if (kind == Key) {
        // The number of versions counts only for a set's keys.
        const auto setGiven = [count](const QString& text) { count->setEnabled(!text.isEmpty()); };
        setGiven(set->text());
        connect(set, &QLineEdit::textChanged, count, setGiven);
        balanced->setFocus();
    } else {
        count->setFocus();
    }
}

void TPrintoutDialog::CmOk() {
    int set = 0;
    if (auto* box = Control<QLineEdit>(SetId); box && box->isEnabled() && !box->text().isEmpty()) {
        set = box->text().toInt();
        if (set < MinSet) {
            platform::MessageBox(this,
                                 QString("A set number is a number from %1 to %2.").arg(MinSet).arg(MaxSet),
                                 "Information", MB_OK | MB_ICONINFORMATION);
            box->setFocus();
            return;
        }
    }
    Choice->Balanced = Control<QCheckBox>(BalancedId)->isChecked();
    auto* steps = Control<QCheckBox>(StepsId);
    Choice->Steps = steps && steps->isEnabled() && steps->isChecked();
    Choice->Set = set;
    const int count = Kind == Quiz ? 0 : Control<QComboBox>(CountId)->currentData().toInt();
    if (Kind == Key)
        Choice->Versions = set != 0 ? count : 0;
    if (Kind == Versions || Kind == Pdf) {
        const bool pdf = Kind == Pdf;
        Choice->Key = !pdf || Control<QCheckBox>(KeyId)->isChecked();
        Choice->Versions = !pdf || Control<QCheckBox>(VersionsId)->isChecked() ? count : 0;
    }
    EndDialog(IDOK);
}
