#pragma once

#include <QDialog>

class QPushButton;

namespace install {

// A dialog with the buttons 1 "Ok", its default, and 2 "Cancel"; it ends with IDOK or IDCANCEL
// (Escape and closing the window are Cancel). A click or Tab never moves the default.
class TOkCancelDialog : public QDialog {
public:
    TOkCancelDialog(QWidget* parent, const QString& caption);

    void reject() override;

protected:
    // Called on Ok before the dialog ends.
    virtual void Accept() {}

    QPushButton* OkButton;
    QPushButton* CancelButton;
};

} // namespace install
