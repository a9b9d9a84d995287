#pragma once
// TDC over a QPainter: text in the painter's font, lines in its pen.

#include "chem/dc.h"

class QPainter;

namespace platform {

class TQtDC : public TDC {
public:
    explicit TQtDC(QPainter& painter) : Painter(painter) {}

    void TextOut(int x, int y, std::string_view text, TScript script = TScript::Normal) override;
    TSize GetTextExtent(std::string_view text, TScript script = TScript::Normal) override;
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QPainter& Painter;
};

} // namespace platform
