/*
 * Passes dialogs and messages to the active test hook if there is one; otherwise Qt runs them and
 * the call blocks until the user answers.
 */
#include "install/gui/modal.h"

#include "install/gui/test_hooks.h"

#include <QDialog>

namespace install {

int RunModal(QDialog& dialog) {
    if (TInstallHooks::Active)
        return TInstallHooks::Active->RunDialog(dialog);
    return dialog.exec();
}

void ShowMessage(QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon) {
    if (TInstallHooks::Active)
        return TInstallHooks::Active->ShowMessage(text, caption, icon);
    QMessageBox(icon, caption, text, QMessageBox::Ok, owner).exec();
}

} // namespace install
