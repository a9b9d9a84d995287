/*
 * Wraps one label in a fixed-size tool window; the label's text is the only place the status is
 * kept.
 */
#include "install/gui/copy_status_window.h"

#include <QLabel>

namespace install {

TCopyStatusWindow::TCopyStatusWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), Line(new QLabel("Copying Kem Tutor.", this)) {
    setWindowTitle("Copying files...");
    setFixedSize(250, 150);
    Line->setGeometry(10, 40, 200, 20);
}

void TCopyStatusWindow::Show() {
    // Qt::Tool makes this a top-level window, so move() takes screen coordinates and a parent is
    // required.
    move(parentWidget()->mapToGlobal(QPoint(100, 100)));
    show();
}

void TCopyStatusWindow::SetStatus(const QString& text) { Line->setText(text); }

QString TCopyStatusWindow::Status() const { return Line->text(); }

} // namespace install
