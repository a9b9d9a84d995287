#include "platform/menus.h"

#include "platform/qt_text.h"

#include <QMenuBar>
#include <QShortcut>

namespace platform {

namespace {

// Fills a bar or a pop-up; both are QWidgets holding actions.
void AddItems(QWidget& owner, const std::vector<TMenuItem>& items, const TCommandHandler& onCommand) {
    for (const TMenuItem& item : items) {
        auto* action = new QAction(ToQString(item.Text), &owner);
        switch (item.Kind) {
        case TMenuItemKind::Separator:
            action->setSeparator(true);
            break;
        case TMenuItemKind::Popup: {
            auto* popup = new QMenu(&owner);
            popup->setTitle(action->text());
            popup->setAccessibleName(WithoutMnemonic(item.Text));
            AddItems(*popup, item.Items, onCommand);
            action->setMenu(popup);
            break;
        }
        case TMenuItemKind::Command:
            action->setData(item.Command);
            QObject::connect(action, &QAction::triggered, &owner,
                             [onCommand, command = item.Command] { onCommand(command); });
            break;
        }
        owner.addAction(action);
    }
}

} // namespace

std::unique_ptr<QMenuBar> BuildMenuBar(const TMenu& menu, const TCommandHandler& onCommand) {
    auto bar = std::make_unique<QMenuBar>();
    bar->setAccessibleName("Menu bar");
    AddItems(*bar, menu, onCommand);
    return bar;
}

QKeySequence KeySequence(const TAccelerator& accelerator) {
    switch (accelerator.Key) {
    case TVirtualKey::None:
        // Qt's codes of letter and digit keys are those of the upper-case characters.
        return QKeySequence((accelerator.WithControl ? Qt::CTRL : Qt::ALT) |
                            Qt::Key(QChar(accelerator.Char).toUpper().unicode()));
    case TVirtualKey::Insert:
        return QKeySequence(Qt::Key_Insert);
    case TVirtualKey::Delete:
        return QKeySequence(Qt::Key_Delete);
    case TVirtualKey::F1:
        return QKeySequence(Qt::Key_F1);
    case TVirtualKey::F3:
        return QKeySequence(Qt::Key_F3);
    case TVirtualKey::F4:
        return QKeySequence(Qt::Key_F4);
    }
    return {};
}

void InstallAccelerators(QWidget& window, std::span<const TAccelerator> table,
                         const TCommandHandler& onCommand) {
    for (const TAccelerator& accelerator : table) {
        auto* shortcut = new QShortcut(KeySequence(accelerator), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [onCommand, command = accelerator.Command] { onCommand(command); });
    }
}

} // namespace platform
