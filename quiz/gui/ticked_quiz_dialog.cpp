#include "quiz/gui/ticked_quiz_dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

const TDialogTemplate TickedQuizTemplate = {
    "Quiz the Ticked Questions",
    60,
    60,
    170,
    122,
    "MS Sans Serif",
    8,
    {
        {TControlKind::Static, TTickedQuizDialog::NameLabelId, "Your &name:", 10, 26, 44, 10},
        {TControlKind::Edit, TTickedQuizDialog::NameId, "", 56, 24, 104, 12, "Your name:"},
        {TControlKind::GroupBox, -1, "Ask the questions", 10, 42, 150, 38},
        {TControlKind::RadioButton, TTickedQuizDialog::ListOrderId, "In the &list's order", 20, 54, 130, 10},
        {TControlKind::RadioButton, TTickedQuizDialog::ShuffledId, "&Shuffled", 20, 66, 130, 10},
        {TControlKind::CheckBox, TTickedQuizDialog::BalancedId, "Write &balanced equations", 10, 86, 150, 10},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 102, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 110, 102, 50, 16},
    }};

} // namespace

TTickedQuizDialog::TTickedQuizDialog(QWidget* parent, std::size_t ticked, TQuizChoices* choices,
                                     TQuizOrder* order)
    : TDialog(parent, TickedQuizTemplate), Choices(choices), Order(order) {
    SetHelpSection("quizticked");
    AddStatic(ticked == 1 ? QString("The quiz asks the 1 ticked question.")
                          : QString("The quiz asks the %1 ticked questions.").arg(ticked),
              Units().Rect(10, 8, 150, 10));
    auto* name = Control<QLineEdit>(NameId);
    name->setText(QString::fromStdString(Choices->Name));
    name->setMaxLength(TTypeDialog::MaxNameLength);
    Control<QLabel>(NameLabelId)->setBuddy(name);
    // The name the last student typed, marked: the next one's typing replaces it.
    name->setFocus();
    name->selectAll();
    Control<QAbstractButton>(*Order == TQuizOrder::Given ? ListOrderId : ShuffledId)->setChecked(true);
    Control<QAbstractButton>(BalancedId)->setChecked(Choices->Balanced);
    Bind(IDOK, [this] { CmOk(); });
}

void TTickedQuizDialog::CmOk() {
    Choices->Name = Control<QLineEdit>(NameId)->text().simplified().toStdString();
    Choices->Balanced = Control<QAbstractButton>(BalancedId)->isChecked();
    *Order = Control<QAbstractButton>(ShuffledId)->isChecked() ? TQuizOrder::Shuffled : TQuizOrder::Given;
    EndDialog(IDOK);
}
