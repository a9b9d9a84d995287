#pragma once
// Modal dialogs and message boxes of the installer. Under TInstallHooks a test plays the user.

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace install {

// What a dialog ends with.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Runs the dialog modally and returns IDOK or IDCANCEL.
int RunModal(QDialog& dialog);

// Shows a box with one "OK" button, the caption and the icon as given.
void ShowMessage(QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon);

} // namespace install
