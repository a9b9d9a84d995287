#include "quiz/gui/practice_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The counts offered; 0 stands for "until I stop".
constexpr std::array<int, 6> Counts = {5, 10, 20, 30, 50, 0};

constexpr int KindRow = 13;

// A check box per kind of question the assistant makes, in a box under the name; the count, the
// balanced choice and the buttons below it.
TDialogTemplate MakePracticeTemplate() {
    const int kinds = static_cast<int>(GeneratedKinds().size());
    const int below = 42 + kinds * KindRow; // the box's foot, under its last check box
    TDialogTemplate practice = {
        "Practice",
        85,
        94,
        170,
        below + 58,
        "MS Sans Serif",
        8,
        {
            {TControlKind::Static, TPracticeDialog::NameLabelId, "Your &name:", 10, 8, 44, 10},
            {TControlKind::Edit, TPracticeDialog::NameId, "", 56, 6, 104, 12, "Your name:"},
            {TControlKind::GroupBox, TPracticeDialog::TypeGroupId, "Questions made by the assistant:", 10, 24,
             150, below - 26},
            {TControlKind::Static, TPracticeDialog::CountLabelId, "&Questions:", 10, below + 4, 50, 10},
            {TControlKind::DropDownList, TPracticeDialog::CountId, "", 62, below + 2, 70, 80,
             "Number of questions"},
            {TControlKind::CheckBox, TPracticeDialog::BalancedId, "Write &balanced equations", 10, below + 20,
             150, 10},
            {TControlKind::DefPushButton, IDOK, "OK", 20, below + 36, 50, 16},
            {TControlKind::PushButton, IDCANCEL, "Cancel", 100, below + 36, 50, 16},
        }};
    int y = 38;
    for (const std::int32_t kind : GeneratedKinds()) {
        practice.Controls.push_back({TControlKind::CheckBox, TPracticeDialog::KindButtonId(kind),
                                     kind == NoReactionKind ? "N&o Reaction" : TypeButtonLabel(kind), 24, y,
                                     120, 10});
        y += KindRow;
    }
    return practice;
}

// Made at the first dialog, after the labels it takes.
const TDialogTemplate& PracticeTemplate() {
    static const TDialogTemplate practice = MakePracticeTemplate();
    return practice;
}

} // namespace

TPracticeDialog::TPracticeDialog(QWidget* parent, TPracticeChoice* practice, TQuizChoices* quiz)
    : TDialog(parent, PracticeTemplate()), Practice(practice), Quiz(quiz) {
    SetHelpSection("practice");
    auto* name = Control<QLineEdit>(NameId);
    name->setText(QString::fromStdString(Quiz->Name));
    name->setMaxLength(TTypeDialog::MaxNameLength);
    Control<QLabel>(NameLabelId)->setBuddy(name);
    // The name the last student typed, marked: the next one's typing replaces it.
    name->setFocus();
    name->selectAll();
    for (const std::int32_t kind : GeneratedKinds())
        Control<QAbstractButton>(KindButtonId(kind))
            ->setChecked(std::count(Practice->Types.begin(), Practice->Types.end(), kind) > 0);
    auto* count = Control<QComboBox>(CountId);
    for (const int n : Counts)
        count->addItem(n == 0 ? QString(UntilIStopText) : QString::number(n), n);
    count->setCurrentIndex(std::max(0, count->findData(static_cast<int>(Practice->Count))));
    Control<QLabel>(CountLabelId)->setBuddy(count);
    Control<QAbstractButton>(BalancedId)->setChecked(Quiz->Balanced);
    Bind(IDOK, [this] { CmOk(); });
}

void TPracticeDialog::CmOk() {
    Practice->Types.clear();
    for (const std::int32_t kind : GeneratedKinds())
        if (Control<QAbstractButton>(KindButtonId(kind))->isChecked())
            Practice->Types.push_back(kind);
    Practice->Count = static_cast<std::size_t>(Control<QComboBox>(CountId)->currentData().toInt());
    Quiz->Name = Control<QLineEdit>(NameId)->text().simplified().toStdString();
    Quiz->Balanced = Control<QAbstractButton>(BalancedId)->isChecked();
    EndDialog(IDOK);
}
