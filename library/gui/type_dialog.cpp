#include "library/gui/type_dialog.h"

#include "library/text_encoding.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <string>

namespace {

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

// The quiz's choice also asks for the student's name, above the types, and in check boxes below
// the note whether to write balanced equations and to take only the questions missed before; the
// buttons go below them.
const TDialogTemplate QuizSelectTemplate = [] {
    constexpr int NameRoom = 18;
    constexpr int BalancedRoom = 28;
    TDialogTemplate quiz = SelectTemplate;
    quiz.Height += NameRoom + BalancedRoom;
    for (TControlTemplate& control : quiz.Controls)
        control.Y += NameRoom + (control.Id == IDOK || control.Id == IDCANCEL ? BalancedRoom : 0);
    quiz.Controls.push_back({TControlKind::Static, TTypeDialog::NameLabelId, "Your &name:", 10, 8, 44, 10});
    quiz.Controls.push_back({TControlKind::Edit, TTypeDialog::NameId, "", 56, 6, 104, 12, "Your name:"});
    quiz.Controls.push_back({TControlKind::CheckBox, TTypeDialog::BalancedId, "Write &balanced equations", 24,
                             108 + NameRoom, 136, 10});
    quiz.Controls.push_back({TControlKind::CheckBox, TTypeDialog::MissedId,
                             "Only questions I have &missed before", 24, 122 + NameRoom, 136, 10});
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

std::string_view TypeButtonLabel(int type) { return TypeLabels[static_cast<std::size_t>(type)]; }

TTypeDialog::TTypeDialog(QWidget* parent, TTypeSelection* types, TQuizChoices* quiz)
    : TDialog(parent, quiz ? QuizSelectTemplate : SelectTemplate), Types(types), Quiz(quiz) {
    for (int type = 0; type < ReactionTypeCount; ++type)
        Control<QAbstractButton>(TypeButtonId(type))
            ->setChecked((*Types)[static_cast<std::size_t>(type)] == 1);
    if (Quiz) {
        auto* name = Control<QLineEdit>(NameId);
        name->setText(QString::fromStdString(Quiz->Name));
        name->setMaxLength(MaxNameLength);
        Control<QLabel>(NameLabelId)->setBuddy(name);
        Control<QAbstractButton>(BalancedId)->setChecked(Quiz->Balanced);
        Control<QAbstractButton>(MissedId)->setChecked(Quiz->MissedOnly);
    }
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
    if (Quiz) {
        Quiz->Name = Control<QLineEdit>(NameId)->text().simplified().toStdString();
        Quiz->Balanced = Control<QAbstractButton>(BalancedId)->isChecked();
        Quiz->MissedOnly = Control<QAbstractButton>(MissedId)->isChecked();
    }
    EndDialog(IDOK);
}
