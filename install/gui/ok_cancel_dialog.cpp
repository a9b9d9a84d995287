/*
 * Gives derived dialogs their two buttons and turns each way of ending into one of two result
 * codes.
 */
#include "install/gui/ok_cancel_dialog.h"

#include "install/gui/modal.h"

#include <QPushButton>

namespace install {

namespace {

QPushButton* Button(QDialog* dialog, int id, const QString& text) {
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(QString::number(id));
    // In a QDialog an auto-default button becomes the default when it gets the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TOkCancelDialog::TOkCancelDialog(QWidget* parent, const QString& caption)
    : QDialog(parent), OkButton(Button(this, IDOK, "Ok")), CancelButton(Button(this, IDCANCEL, "Cancel")) {
    setWindowTitle(caption);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // Runs before done(), so the derived dialog has stored its input when RunModal returns.
        Accept();
        done(IDOK);
    });
    connect(CancelButton, &QPushButton::clicked, this, &TOkCancelDialog::reject);
}

// Replaces QDialog's own rejected result, 0, with IDCANCEL, 2.
void TOkCancelDialog::reject() { done(IDCANCEL); }

} // namespace install
