#pragma once
// Menu bars and keyboard shortcuts built from the menu and accelerator tables; each command
// reaches onCommand with its id.

#include "platform/menu_table.h"

#include <QKeySequence>

#include <functional>
#include <memory>
#include <span>

class QMenuBar;
class QWidget;

namespace platform {

using TCommandHandler = std::function<void(int command)>;

// Every action carries its command id as its data and is named, for a screen reader, by its text
// without "&". A command on the bar itself is an action of the bar.
std::unique_ptr<QMenuBar> BuildMenuBar(const TMenu& menu, const TCommandHandler& onCommand);

QKeySequence KeySequence(const TAccelerator& accelerator);
// The table's shortcuts, active while window is the active window.
void InstallAccelerators(QWidget& window, std::span<const TAccelerator> table,
                         const TCommandHandler& onCommand);

} // namespace platform
