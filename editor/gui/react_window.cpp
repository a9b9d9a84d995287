#include "editor/gui/react_window.h"

#include "library/gui/load_reactions.h"
#include "platform/qt_dc.h"

#include <QPainter>

TReactWindow::TReactWindow(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setAccessibleName("Reactions:");
    LoadReactions(ReactionList, this);
}

bool TReactWindow::Command(int) { return false; }

void TReactWindow::Paint(QPainter& painter) {
    platform::TQtDC dc(painter);
    dc.TextOut(10, 10, "Reactions:");
}

void TReactWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}
