#pragma once

#include "install/gui/ok_cancel_dialog.h"

class QLineEdit;

namespace install {

// The folder dialog: asks for the installation folder. The edit control 101 starts with folderText
// and Ok writes it back, so the text typed survives when the dialog is shown again.
class TInstallDialog : public TOkCancelDialog {
public:
    static constexpr int IDC_FOLDER = 101;

    TInstallDialog(QWidget* parent, QString& folderText);

private:
    void Accept() override;

    QString& FolderText;
    QLineEdit* Folder;
};

} // namespace install
