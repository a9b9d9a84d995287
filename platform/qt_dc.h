#pragma once
// TDC over a QPainter: text in the painter's font (or a font of its own), lines in its pen.

#include "chem/dc.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace platform {

class TQtDC : public TDC {
public:
    explicit TQtDC(QPainter& painter) : Painter(painter) {}
    // Draws and measures in font, leaving the painter's own font as it was: a second style of
    // text on the same page.
    TQtDC(QPainter& painter, const QFont& font) : Painter(painter), OwnFont(font) {}

    void TextOut(int x, int y, std::string_view text, TScript script = TScript::Normal) override;
    TSize GetTextExtent(std::string_view text, TScript script = TScript::Normal) override;
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QPainter& Painter;
    std::optional<QFont> OwnFont;
};

// Measures text in a font as TQtDC draws it, for a layout made before anything is painted; it
// draws nothing.
class TMeasureDC : public TDC {
public:
    explicit TMeasureDC(const QFont& font);

    void TextOut(int, int, std::string_view, TScript = TScript::Normal) override {}
    TSize GetTextExtent(std::string_view text, TScript script = TScript::Normal) override {
        return Dc.GetTextExtent(text, script);
    }
    void Line(int, int, int, int) override {}

private:
    QImage Surface{1, 1, QImage::Format_RGB32};
    QPainter Painter{&Surface};
    TQtDC Dc{Painter};
};

} // namespace platform
