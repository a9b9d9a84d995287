#include "quiz/gui/select_dialog.h"

#include "library/reaction.h"

#include <QCheckBox>

namespace {

const TDialogTemplate SelectTemplate = {
    "Select Reaction Types",
    85,
    94,
    170,
    133,
    "MS Sans Serif",
    8,
    {
        {TControlKind::GroupBox, 106, "Select Reaction Types:", 10, 6, 150, 84},
        {TControlKind::CheckBox, 101, ReactionTypeLabels[0], 24, 20, 120, 10},
        {TControlKind::CheckBox, 102, ReactionTypeLabels[1], 24, 33, 120, 10},
        {TControlKind::CheckBox, 103, ReactionTypeLabels[2], 24, 46, 120, 10},
        {TControlKind::CheckBox, 104, ReactionTypeLabels[3], 24, 59, 120, 10},
        {TControlKind::CheckBox, 105, ReactionTypeLabels[4], 24, 72, 120, 10},
        {TControlKind::Static, -1, "You may select more than one type of reaction.", 10, 95, 150, 10},
        {TControlKind::DefPushButton, 1, "OK", 20, 111, 50, 16},
        {TControlKind::PushButton, 2, "Cancel", 100, 111, 50, 16},
    }};

} // namespace

TSelectDialog::TSelectDialog(QWidget* parent, TTypeSelection* selection)
    : TDialog(parent, SelectTemplate), Selection(selection) {
    Bind(IDOK, [this] { CmOk(); });
}

void TSelectDialog::CmOk() {
    for (int type = 0; type < ReactionTypeCount; ++type)
        (*Selection)[type] = Control<QCheckBox>(101 + type)->isChecked() ? 1 : 0;
    EndDialog(IDOK);
}
