#include "answer/gui/answer_window.h"

#include "chem/notation.h"
#include "chem/spoken.h"
#include "platform/formula_style.h"
#include "platform/qt_dc.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The scroller moves in steps of 8 pixels over 80 steps each way.
constexpr int ScrollUnit = 8;
constexpr int ScrollRange = 80;
// Room around the equation, so that a raised charge on the first line is not cut off.
constexpr int Margin = 4;
constexpr int CaretHeight = 2;

// The least scroll value at which a view of size pixels shows the content up to last (exclusive):
// the view shows from value x ScrollUnit - Margin on.
int ShowingUpTo(int last, int size) {
    return std::max(0, (last - size + Margin + ScrollUnit - 1) / ScrollUnit);
}

} // namespace

TAnswerWindow::TAnswerWindow(QWidget* parent, bool hasCaret)
    : QAbstractScrollArea(parent), HasCaret(hasCaret) {
    setFrameShape(QFrame::Box);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setRange(0, ScrollRange);
        bar->setSingleStep(1);
        bar->setPageStep(8);
    }
    viewport()->setBackgroundRole(QPalette::Base);
    setFont(platform::FormulaFont());
    setAccessibleName("Answer");
}

void TAnswerWindow::SetEquation(const TEquation* equation) {
    Shown = equation;
    Invalidate();
}

void TAnswerWindow::Invalidate() {
    setAccessibleDescription(Shown ? QString::fromStdString(Spoken(EquationNotation(*Shown))) : QString());
    FollowCaret();
    viewport()->update();
}

void TAnswerWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    FollowCaret();
}

// The range grows with a long equation, so that its end can be scrolled to, and the view follows
// the place of the next symbol, showing as much of the equation before it as fits: a new symbol
// is always seen, and after Restart or Undo the view comes back to the caret.
void TAnswerWindow::FollowCaret() {
    platform::TMeasureDC dc(font());
    const TSize letter = dc.GetTextExtent("X");
    int x = 0;
    int y = 0;
    if (Shown)
        Shown->Draw(dc, x, y);
    const int caretEnd = x + letter.Width;
    horizontalScrollBar()->setMaximum(
        std::max(ScrollRange, ShowingUpTo(caretEnd + Margin, viewport()->width())));
    if (!HasCaret)
        return;
    horizontalScrollBar()->setValue(ShowingUpTo(caretEnd, viewport()->width()));
    verticalScrollBar()->setValue(ShowingUpTo(letter.Height + CaretHeight, viewport()->height()));
}

void TAnswerWindow::Paint(QPainter& painter) {
    platform::TQtDC dc(painter);
    const TSize letter = dc.GetTextExtent("X");
    const int dx = horizontalScrollBar()->value() * ScrollUnit - Margin;
    const int dy = verticalScrollBar()->value() * ScrollUnit - Margin;
    painter.translate(-dx, -dy);
    int x = 0;
    int y = 0;
    if (Shown)
        Shown->Draw(dc, x, y);
    painter.resetTransform();
    if (HasCaret) {
        // A flat bar under the place where the next symbol will appear.
        Caret = QRect(x - dx, letter.Height - dy, letter.Width, CaretHeight);
        painter.fillRect(Caret, palette().color(QPalette::Text));
    }
}

void TAnswerWindow::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    Paint(painter);
}
