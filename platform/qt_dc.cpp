#include "platform/qt_dc.h"

#include "platform/qt_text.h"

#include <QPainter>

namespace platform {

// y is the top of the text; QPainter places text by its baseline.
void TQtDC::TextOut(int x, int y, std::string_view text) {
    Painter.drawText(x, y + Painter.fontMetrics().ascent(), ToQString(text));
}

TSize TQtDC::GetTextExtent(std::string_view text) {
    const QFontMetrics metrics = Painter.fontMetrics();
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void TQtDC::Line(int x1, int y1, int x2, int y2) { Painter.drawLine(x1, y1, x2, y2); }

} // namespace platform
