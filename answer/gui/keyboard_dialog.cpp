#include "answer/gui/keyboard_dialog.h"

#include "library/text_encoding.h"

#include <QLabel>
#include <QPushButton>

namespace {

TDialogTemplate KeyboardTemplate(const TKeyboardLayout& layout, QRect place,
                                 std::vector<TControlTemplate> ownControls) {
    TDialogTemplate result{layout.Caption, place.x(),       place.y(), place.width(),
                           place.height(), "MS Sans Serif", 8,         {}};
    for (const TKeyButton& key : layout.Buttons)
        result.Controls.push_back({key.Id == IDOK ? TControlKind::DefPushButton : TControlKind::PushButton,
                                   key.Id, key.Label, key.X, key.Y, key.Width, key.Height});
    result.Controls.insert(result.Controls.end(), ownControls.begin(), ownControls.end());
    return result;
}

} // namespace

TKeyDialog::TKeyDialog(QWidget* parent, TKeyboardDialog dialog, QRect place,
                       std::vector<TControlTemplate> ownControls)
    : TDialog(parent, KeyboardTemplate(KeyboardLayout(dialog), place, std::move(ownControls))),
      Layout(KeyboardLayout(dialog)) {
    for (const TKeyButton& key : Layout.Buttons) {
        if (key.Group == TKeyGroup::Command)
            continue;
        // Keys are pressed with the mouse; Enter and the focus stay with the dialog's buttons.
        Control(key.Id)->setFocusPolicy(Qt::NoFocus);
        Bind(key.Id, [this, &key] {
            PressKey(key);
            UpdateKeys();
        });
    }
}

void TKeyDialog::UpdateKeys() {
    for (const TKeyButton& key : Layout.Buttons)
        if (key.Group != TKeyGroup::Command)
            Control(key.Id)->setEnabled(IsKeyEnabled(key));
}

void TKeyDialog::AddQuestion(const char* question) {
    auto* label = new QLabel(QString::fromStdString(TextAsUtf8(question)), this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName("Question");
    AddControl(-1, label, QRect(10, 10, 450, 35));
}
