/*
 * Places two wrapped text lines, whose byte counts SizeText puts into words, above the OK and
 * Cancel buttons that come from the base class.
 */
#include "install/gui/space_dialog.h"

#include "install/free_space.h"

#include <QLabel>
#include <QPushButton>

namespace install {

namespace {

// The dialog is the label's Qt parent and deletes it.
QLabel* Line(QWidget* dialog, const QString& text, const QRect& place) {
    auto* line = new QLabel(text, dialog);
    line->setGeometry(place);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return line;
}

} // namespace

TSpaceDialog::TSpaceDialog(QWidget* parent, std::uint64_t freeBytes, std::uint64_t neededBytes)
    : TOkCancelDialog(parent, "Disk Space Needed") {
    Line(this, "Drive Space Available : " + QString::fromStdString(SizeText(freeBytes)),
         QRect(20, 30, 200, 40));
    Line(this, "Drive Space needed : " + QString::fromStdString(SizeText(neededBytes)),
         QRect(20, 70, 200, 20));
    // The buttons span 40 to 200 of the 240 width, leaving 40 on either side.
    OkButton->setGeometry(40, 110, 75, 25);
    CancelButton->setGeometry(125, 110, 75, 25);
    setFixedSize(240, 150);
}

} // namespace install
