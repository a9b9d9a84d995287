#include "install/gui/copy_status_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QWindow>

namespace install {

TCopyStatusWindow::TCopyStatusWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), Line(new QLabel("Copying Kem Tutor.", this)) {
    setWindowTitle("Copying files...");
    setFixedSize(250, 150);
    Line->setGeometry(10, 40, 200, 20);
}

// Copying runs on this thread and holds it: what is to be seen is painted before each file, the
// user's input waits until the installation ends.
static void PaintNow() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TCopyStatusWindow::Show() {
    move(parentWidget()->mapToGlobal(QPoint(100, 100)));
    show();
    // The window system shows a new window a moment later; half a second at most is waited for.
    QElapsedTimer waited;
    waited.start();
    while (!windowHandle()->isExposed() && waited.elapsed() < 500) {
        PaintNow();
        QThread::msleep(10);
    }
    PaintNow();
}

void TCopyStatusWindow::SetStatus(const QString& text) {
    Line->setText(text);
    PaintNow();
}

QString TCopyStatusWindow::Status() const { return Line->text(); }

} // namespace install
