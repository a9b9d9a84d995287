#include "platform/qt_dc.h"

#include "platform/qt_text.h"

#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

// Count digits and charges are set in three quarters of the text's size.
QFont ScriptFont(const QFont& font) {
    QFont small = font;
    if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.75);
    else
        small.setPixelSize(std::max(1, font.pixelSize() * 3 / 4));
    return small;
}

// A drawn charge carries a true minus sign, as wide and heavy as its plus; its text keeps '-'.
QString Drawn(std::string_view text, TScript script) {
    QString drawn = ToQString(text);
    if (script == TScript::Superscript)
        drawn.replace(QChar('-'), QChar(0x2212));
    return drawn;
}

// Puts a font on the painter for one call and the painter's own back after it.
class TFontScope {
public:
    TFontScope(QPainter& painter, const std::optional<QFont>& font) : Painter(painter), Kept(painter.font()) {
        if (font)
            Painter.setFont(*font);
    }
    ~TFontScope() { Painter.setFont(Kept); }
    TFontScope(const TFontScope&) = delete;
    TFontScope& operator=(const TFontScope&) = delete;

private:
    QPainter& Painter;
    QFont Kept;
};

} // namespace

// y is the top of the text; QPainter places text by its baseline. A subscript, already lowered,
// keeps the baseline of normal text at that y; a superscript, already raised, keeps its top there.
void TQtDC::TextOut(int x, int y, std::string_view text, TScript script) {
    const TFontScope scope(Painter, OwnFont);
    if (script == TScript::Normal) {
        Painter.drawText(x, y + Painter.fontMetrics().ascent(), ToQString(text));
        return;
    }
    const QFont normal = Painter.font();
    const int ascent = script == TScript::Subscript
                           ? Painter.fontMetrics().ascent()
                           : QFontMetrics(ScriptFont(normal), Painter.device()).ascent();
    Painter.setFont(ScriptFont(normal));
    Painter.drawText(x, y + ascent, Drawn(text, script));
    Painter.setFont(normal);
}

TSize TQtDC::GetTextExtent(std::string_view text, TScript script) {
    const TFontScope scope(Painter, OwnFont);
    const QFontMetrics metrics(script == TScript::Normal ? Painter.font() : ScriptFont(Painter.font()),
                               Painter.device());
    return {metrics.horizontalAdvance(Drawn(text, script)), metrics.height()};
}

void TQtDC::Line(int x1, int y1, int x2, int y2) { Painter.drawLine(x1, y1, x2, y2); }

TMeasureDC::TMeasureDC(const QFont& font) { Painter.setFont(font); }

} // namespace platform
