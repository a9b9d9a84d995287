#include "library/gui/type_dialog.h"

#include "library/text_encoding.h"

#include <QAbstractButton>

#include <array>
#include <string>

namespace {

// The type buttons are 101 to 105, in the order of the type codes.
constexpr int FirstTypeButton = 101;

// Each type's name, its first letter the button's Alt key.
const std::array<std::string, ReactionTypeCount> TypeLabels = [] {
    std::array<std::string, ReactionTypeCount> labels;
    for (std::size_t type = 0; type < labels.size(); ++type)
        labels[type] = "&" + std::string(ReactionTypeNames[type]);
    return labels;
}();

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
        {TControlKind::CheckBox, 101, TypeLabels[0], 24, 20, 120, 10},
        {TControlKind::CheckBox, 102, TypeLabels[1], 24, 33, 120, 10},
        {TControlKind::CheckBox, 103, TypeLabels[2], 24, 46, 120, 10},
        {TControlKind::CheckBox, 104, TypeLabels[3], 24, 59, 120, 10},
        {TControlKind::CheckBox, 105, TypeLabels[4], 24, 72, 120, 10},
        {TControlKind::Static, -1, "You may select more than one type of reaction.", 10, 95, 150, 10},
        {TControlKind::DefPushButton, IDOK, "OK", 20, 111, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 100, 111, 50, 16},
    }};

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
        {TControlKind::RadioButton, 101, TypeLabels[0], 73, 40, 60, 12},
        {TControlKind::RadioButton, 102, TypeLabels[1], 73, 55, 60, 12},
        {TControlKind::RadioButton, 103, TypeLabels[2], 73, 69, 60, 12},
        {TControlKind::RadioButton, 104, TypeLabels[3], 73, 84, 60, 12},
        {TControlKind::RadioButton, 105, TypeLabels[4], 73, 99, 60, 12},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 126, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 147, 128, 50, 16},
    }};

} // namespace

TTypeDialog::TTypeDialog(QWidget* parent, TTypeSelection* types)
    : TDialog(parent, SelectTemplate), Types(types) {
    Bind(IDOK, [this] { CmOk(); });
}

TTypeDialog::TTypeDialog(QWidget* parent, TTypeSelection* types, const std::string& text)
    : TDialog(parent, TypeTemplate), Types(types) {
    AddStatic(QString::fromStdString(TextAsUtf8(text)), QRect(10, 10, 300, 35));
    for (int type = 0; type < ReactionTypeCount; ++type) {
        auto* button = Control<QAbstractButton>(FirstTypeButton + type);
        button->setChecked((*Types)[type] == 1);
        if (button->isChecked())
            button->setFocus();
    }
    Bind(IDOK, [this] { CmOk(); });
}

void TTypeDialog::CmOk() {
    for (int type = 0; type < ReactionTypeCount; ++type)
        (*Types)[type] = Control<QAbstractButton>(FirstTypeButton + type)->isChecked() ? 1 : 0;
    EndDialog(IDOK);
}
