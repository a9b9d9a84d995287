#include "editor/gui/type_dialog.h"

#include "library/text_encoding.h"

#include <QRadioButton>

namespace {

const TDialogTemplate TypeTemplate = {
    "Reaction Type",
    102,
    73,
    207,
    147,
    "MS Sans Serif",
    8,
    {
        {TControlKind::GroupBox, 106, "Select Reaction Type", 57, 30, 95, 90},
        {TControlKind::RadioButton, 101, ReactionTypeLabels[0], 73, 40, 60, 12},
        {TControlKind::RadioButton, 102, ReactionTypeLabels[1], 73, 55, 60, 12},
        {TControlKind::RadioButton, 103, ReactionTypeLabels[2], 73, 69, 60, 12},
        {TControlKind::RadioButton, 104, ReactionTypeLabels[3], 73, 84, 60, 12},
        {TControlKind::RadioButton, 105, ReactionTypeLabels[4], 73, 99, 60, 12},
        {TControlKind::DefPushButton, 1, "OK", 10, 126, 50, 16},
        {TControlKind::PushButton, 2, "Cancel", 147, 128, 50, 16},
    }};

} // namespace

TTypeDialog::TTypeDialog(QWidget* parent, TTypeSelection* types, const std::string& text)
    : TDialog(parent, TypeTemplate), Types(types) {
    AddStatic(QString::fromStdString(TextAsUtf8(text)), QRect(10, 10, 300, 35));
    for (int type = 0; type < ReactionTypeCount; ++type) {
        auto* button = Control<QRadioButton>(101 + type);
        button->setChecked((*Types)[type] == 1);
        if (button->isChecked())
            button->setFocus();
    }
    Bind(IDOK, [this] { CmOk(); });
}

void TTypeDialog::CmOk() {
    for (int type = 0; type < ReactionTypeCount; ++type)
        (*Types)[type] = Control<QRadioButton>(101 + type)->isChecked() ? 1 : 0;
    EndDialog(IDOK);
}
