/*
 * Draws lines that mix a text font and the formula font on one baseline and gives the same lines
 * to a screen reader. SetLines stores the lines, exposes them through the virtual ExposeLines and
 * asks for a repaint. Measuring and painting set up the same pair of TFontDC objects, so the
 * height a dialog reserves agrees with what is later drawn.
 */
#include "tutoring/gui/message_window.h"

#include "chem/spoken.h"
#include "platform/formula_style.h"
#include "platform/qt_dc.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

// Shift lowers the shorter font to the common baseline: in a line of ascent 15, a font of ascent
// 11 is drawn 4 pixels lower and the taller one is not moved.
TFontDC::TFontDC(QPainter& painter, const QFont& font, int lineAscent)
    : Painter(painter), Font(font), Shift(lineAscent - QFontMetrics(font).ascent()) {}

void TFontDC::TextOut(int x, int y, std::string_view text, TScript script) {
    // Two of these objects share one painter, so each call has to select its own font again.
    Painter.setFont(Font);
    platform::TQtDC(Painter).TextOut(x, y + Shift, text, script);
}

TSize TFontDC::GetTextExtent(std::string_view text, TScript script) {
    Painter.setFont(Font);
    return platform::TQtDC(Painter).GetTextExtent(text, script);
}

void TFontDC::Line(int x1, int y1, int x2, int y2) { Painter.drawLine(x1, y1 + Shift, x2, y2 + Shift); }

int LineAscent(const QFont& text) {
    return std::max(QFontMetrics(text).ascent(), QFontMetrics(platform::FormulaFont()).ascent());
}

int FormulaHeight() { return QFontMetrics(platform::FormulaFont()).height(); }

int FormulaFieldWidth() { return QFontMetrics(platform::FormulaFont()).horizontalAdvance("XXXXXXXXXX"); }

int AnswerViewHeight(const QAbstractScrollArea& answerWindow) {
    return FormulaHeight() + 2 * FormulaMargin + answerWindow.horizontalScrollBar()->sizeHint().height() + 4;
}

THintWindow::THintWindow(QWidget* parent, const QString& name) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(name);
}

void THintWindow::SetLines(TLines lines) {
    Shown = std::move(lines);
    ExposeLines(QString::fromStdString(Spoken(LinesNotation(Shown))));
    update();
}

void THintWindow::ExposeLines(const QString& text) { setAccessibleDescription(text); }

namespace {

constexpr const char* ReadAsMessage = "kemReadAsMessage";

QAccessibleInterface* MessageAccessible(const QString&, QObject* object) {
    auto* view = qobject_cast<QWidget*>(object);
    if (view && view->property(ReadAsMessage).toBool())
        return new QAccessibleWidget(view, QAccessible::StaticText);
    // Null leaves every other object to the factories Qt asks next.
    return nullptr;
}

} // namespace

void ReadFirstAsMessage(QWidget& view) {
    // The static makes the first call install the factory, once for the whole program; the
    // property then marks the views it answers for.
    [[maybe_unused]] static const bool readAsText = (QAccessible::installFactory(MessageAccessible), true);
    view.setProperty(ReadAsMessage, true);
    view.lower();
}

void ExposeMessage(QWidget& view, const QString& text) {
    // The view needs a parent, because the text is written there as well.
    view.setAccessibleName(text);
    view.parentWidget()->setAccessibleDescription(text);
}

TMessageWindow::TMessageWindow(QWidget* dialog) : THintWindow(dialog, QString()) {
    ReadFirstAsMessage(*this);
}

void TMessageWindow::ExposeLines(const QString& text) { ExposeMessage(*this, text); }

int THintWindow::LinesHeight(int width) const {
    // The image only gives the painter something to measure on. With a frame of 1 the border is
    // 10, so a window 200 wide lays its lines out in 190 and adds 10 to their height.
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    const int ascent = LineAscent(font());
    TFontDC text(painter, font(), ascent);
    TFontDC formula(painter, platform::FormulaFont(), ascent);
    const int border = 2 * (frameWidth() + FormulaMargin);
    return ::LinesHeight(text, formula, Shown, width - border) + border;
}

void THintWindow::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    PaintLines(painter, 0);
}

void THintWindow::PaintLines(QPainter& painter, int x) {
    painter.translate(frameWidth() + FormulaMargin, frameWidth() + FormulaMargin);
    const int ascent = LineAscent(font());
    TFontDC text(painter, font(), ascent);
    TFontDC formula(painter, platform::FormulaFont(), ascent);
    DrawLines(text, formula, Shown, width() - 2 * (frameWidth() + FormulaMargin), x);
    // The offset is taken back so that a derived window can go on painting in its own coordinates,
    // as TSplitWindow does with its line.
    painter.resetTransform();
}
