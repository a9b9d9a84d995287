#include "answer/gui/answer_window.h"

#include "chem/notation.h"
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

// Scrolls bar, if need be, so that the content from first to last (exclusive) is in a view of
// size pixels, whose first pixel shows the content at value x ScrollUnit - Margin.
void KeepInView(QScrollBar& bar, int first, int last, int size) {
    const int offset = bar.value() * ScrollUnit - Margin;
    if (first < offset)
        bar.setValue((first + Margin) / ScrollUnit);
    else if (last > offset + size)
        bar.setValue((last - size + Margin + ScrollUnit - 1) / ScrollUnit);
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
    setAccessibleDescription(Shown ? QString::fromStdString(EquationNotation(*Shown)) : QString());
    FollowCaret();
    viewport()->update();
}

void TAnswerWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    FollowCaret();
}

// The range grows with a long equation, so that its end can be scrolled to, and the view follows
// the place of the next symbol: a new symbol is always seen, and after Restart or Undo the view
// comes back to the caret.
void TAnswerWindow::FollowCaret() {
    platform::TMeasureDC dc(font());
    const TSize letter = dc.GetTextExtent("X");
    int x = 0;
    int y = 0;
    if (Shown)
        Shown->Draw(dc, x, y);
    const int width = viewport()->width();
    QScrollBar& across = *horizontalScrollBar();
    across.setMaximum(
        std::max(ScrollRange, (x + letter.Width + 2 * Margin - width + ScrollUnit - 1) / ScrollUnit));
    if (!HasCaret)
        return;
    KeepInView(across, x, x + letter.Width, width);
    KeepInView(*verticalScrollBar(), 0, letter.Height + CaretHeight, viewport()->height()); // the whole line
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
