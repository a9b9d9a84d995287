#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of its
// height down, so a dialog keeps its proportions whatever font it gets.

#include <QFont>
#include <QRect>

namespace platform {

class TDialogUnits {
public:
    TDialogUnits(int baseX, int baseY) : BaseX(baseX), BaseY(baseY) {}
    explicit TDialogUnits(const QFont& font);

    // Pixels, rounded to the nearest so that controls line up as their templates place them.
    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;

    int BaseX; // pixels per 4 horizontal units
    int BaseY; // pixels per 8 vertical units
};

} // namespace platform
