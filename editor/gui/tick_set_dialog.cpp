#include "editor/gui/tick_set_dialog.h"

#include "platform/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

TDialogTemplate SetTemplate(std::string_view caption, std::string_view label, TControlKind field,
                            std::string_view fieldName) {
    return {caption,
            60,
            60,
            190,
            68,
            "MS Sans Serif",
            8,
            {
                {TControlKind::Static, TTickSetDialog::NameLabelId, label, 10, 26, 40, 10},
                {field, TTickSetDialog::NameId, "", 52, 24, 128, field == TControlKind::Edit ? 12 : 80,
                 fieldName},
                {TControlKind::DefPushButton, IDOK, "OK", 10, 46, 50, 16},
                {TControlKind::PushButton, IDCANCEL, "Cancel", 130, 46, 50, 16},
            }};
}

const TDialogTemplate SaveTemplate =
    SetTemplate("Save Ticked Set", "Set &name:", TControlKind::Edit, "Set name:");
const TDialogTemplate TickTemplate = SetTemplate("Tick Set", "&Set:", TControlKind::DropDownList, "Set");

} // namespace

TTickSetDialog::TTickSetDialog(QWidget* parent, std::size_t ticked, std::string* name)
    : TDialog(parent, SaveTemplate), Name(name) {
    SetHelpSection("ticksets");
    AddStatic(ticked == 1 ? QString("Saves the 1 ticked question under a name.")
                          : QString("Saves the %1 ticked questions under a name.").arg(ticked),
              Units().Rect(10, 8, 170, 10));
    auto* edit = Control<QLineEdit>(NameId);
    edit->setText(QString::fromStdString(*name));
    edit->setMaxLength(MaxNameLength);
    Control<QLabel>(NameLabelId)->setBuddy(edit);
    edit->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

TTickSetDialog::TTickSetDialog(QWidget* parent, const std::vector<TNamedSet>& sets, std::string* name)
    : TDialog(parent, TickTemplate), Name(name) {
    SetHelpSection("ticksets");
    AddStatic("Ticks the questions of the set and unticks the others.", Units().Rect(10, 8, 170, 10));
    auto* list = Control<QComboBox>(NameId);
    for (const TNamedSet& set : sets)
        list->addItem(QString("%1 (%2)").arg(QString::fromStdString(set.Name),
                                             set.Questions == 1 ? QString("1 question")
                                                                : QString("%1 questions").arg(set.Questions)),
                      QString::fromStdString(set.Name));
    list->setCurrentIndex(std::max(0, list->findData(QString::fromStdString(*name))));
    Control<QLabel>(NameLabelId)->setBuddy(list);
    list->setFocus();
    Bind(IDOK, [this] { CmOk(); });
}

void TTickSetDialog::CmOk() {
    if (auto* list = Control<QComboBox>(NameId)) {
        *Name = list->currentData().toString().toStdString();
        EndDialog(IDOK);
        return;
    }
    const QString name = Control<QLineEdit>(NameId)->text().simplified();
    if (name.isEmpty()) {
        platform::MessageBox(this, "Give the set a name.", "Information", MB_OK | MB_ICONINFORMATION);
        Control<QLineEdit>(NameId)->setFocus();
        return;
    }
    *Name = name.toStdString();
    EndDialog(IDOK);
}
