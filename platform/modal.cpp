#include "platform/modal.h"

#include "platform/test_hooks.h"

#include <QDialog>

namespace platform {

int RunModal(QDialog& dialog) {
    if (TTestHooks::Active)
        return TTestHooks::Active->RunDialog(dialog);
    return dialog.exec();
}

} // namespace platform
