#include "library/gui/type_dialog.h"

#include "library/text_encoding.h"

#include <QAbstractButton>

#include <array>
#include <string>

namespace {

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
        {TControlKind::GroupBox, TTypeDialog::TypeGroupId, "Select Reaction Types:", 10, 6, 150, 84},
        {TControlKind::CheckBox, TTypeDialog::TypeButtonId(rtPrecipitation), TypeLabels[rtPrecipitation], 24,
         20, 120, 10},
        {TControlKind::CheckBox, TTypeDialog::TypeButtonId(rtAcidBase), TypeLabels[rtAcidBase], 24, 33, 120,
         10},
        {TControlKind::CheckBox, TTypeDialog::TypeButtonId(rtRedox), TypeLabels[rtRedox], 24, 46, 120, 10},
        {TControlKind::CheckBox, TTypeDialog::TypeButtonId(rtComplexIon), TypeLabels[rtComplexIon], 24, 59,
         120, 10},
        {TControlKind::CheckBox, TTypeDialog::TypeButtonId(rtMiscellaneous), TypeLabels[rtMiscellaneous], 24,
         72, 120, 10},
        {TControlKind::Static, -1, "You may select more than one type of reaction.", 10, 95, 150, 10},
        {TControlKind::DefPushButton, IDOK, "OK", 20, 111, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 100, 111, 50, 16},
    }};

// The quiz's choice also asks whether to write balanced equations: a check box below the note,
// and the buttons below it.
const TDialogTemplate QuizSelectTemplate = [] {
    constexpr int Room = 14;
    TDialogTemplate quiz = SelectTemplate;
    quiz.Height += Room;
    for (TControlTemplate& control : quiz.Controls)
        if (control.Id == IDOK || control.Id == IDCANCEL)
            control.Y += Room;
    quiz.Controls.push_back(
        {TControlKind::CheckBox, TTypeDialog::BalancedId, "Write &balanced equations", 24, 108, 136, 10});
    return quiz;
}();

const TDialogTemplate TypeTemplate = {
    "Reaction Type",
    102,
    73,
    207,
    147,
    "MS Sans Serif",
    8,
    {
        {TControlKind::GroupBox, TTypeDialog::TypeGroupId, "Select Reaction Type", 57, 30, 95, 90},
        {TControlKind::RadioButton, TTypeDialog::TypeButtonId(rtPrecipitation), TypeLabels[rtPrecipitation],
         73, 40, 60, 12},
        {TControlKind::RadioButton, TTypeDialog::TypeButtonId(rtAcidBase), TypeLabels[rtAcidBase], 73, 55, 60,
         12},
        {TControlKind::RadioButton, TTypeDialog::TypeButtonId(rtRedox), TypeLabels[rtRedox], 73, 69, 60, 12},
        {TControlKind::RadioButton, TTypeDialog::TypeButtonId(rtComplexIon), TypeLabels[rtComplexIon], 73, 84,
         60, 12},
        {TControlKind::RadioButton, TTypeDialog::TypeButtonId(rtMiscellaneous), TypeLabels[rtMiscellaneous],
         73, 99, 60, 12},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 126, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 147, 128, 50, 16},
    }};

} // namespace

TTypeDialog::TTypeDialog(QWidget* parent, TTypeSelection* types, bool* balanced)
    : TDialog(parent, balanced ? QuizSelectTemplate : SelectTemplate), Types(types), Balanced(balanced) {
    if (Balanced)
        Control<QAbstractButton>(BalancedId)->setChecked(*Balanced);
    Bind(IDOK, [this] { CmOk(); });
}

TTypeDialog::TTypeDialog(QWidget* parent, TTypeSelection* types, const std::string& text)
    : TDialog(parent, TypeTemplate), Types(types) {
    AddQuestion(QString::fromStdString(TextAsUtf8(text)), QRect(10, 10, 300, 35));
    for (int type = 0; type < ReactionTypeCount; ++type) {
        auto* button = Control<QAbstractButton>(TypeButtonId(type));
        button->setChecked((*Types)[static_cast<std::size_t>(type)] == 1);
        if (button->isChecked())
            button->setFocus();
    }
    Bind(IDOK, [this] { CmOk(); });
}

void TTypeDialog::CmOk() {
    for (int type = 0; type < ReactionTypeCount; ++type)
        (*Types)[static_cast<std::size_t>(type)] =
            Control<QAbstractButton>(TypeButtonId(type))->isChecked() ? 1 : 0;
    if (Balanced)
        *Balanced = Control<QAbstractButton>(BalancedId)->isChecked();
    EndDialog(IDOK);
}
