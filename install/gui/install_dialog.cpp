#include "install/gui/install_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace install {

TInstallDialog::TInstallDialog(QWidget* parent, QString& folderText)
    : TOkCancelDialog(parent, "Install"), FolderText(folderText), Folder(new QLineEdit(this)) {
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);
    auto* label = new QLabel("Installation directory:", this);
    label->setBuddy(Folder);
    Folder->setObjectName(QString::number(IDC_FOLDER));
    Folder->setAccessibleName(label->text());
    // The field's own limit, 32767 characters, is beyond any path the system takes: a longer
    // folder is refused after Ok, with the reason, not cut here.
    Folder->setText(FolderText);
    Folder->setMinimumWidth(Folder->fontMetrics().averageCharWidth() * 48);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 3);
    grid->addWidget(Folder, 1, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->addWidget(OkButton, 2, 1);
    grid->addWidget(CancelButton, 2, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TInstallDialog::Accept() { FolderText = Folder->text(); }

} // namespace install
