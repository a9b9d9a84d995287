#include "platform/dialog_units.h"

#include <QFontMetrics>

#include <cmath>

namespace platform {

namespace {

int Scale(int units, int base, int divisor) { return int(std::lround(double(units) * base / divisor)); }

} // namespace

// The average width is taken over the 52 letters rather than from the font's own average, which
// varies more between fonts, so a template keeps its proportions in any dialog font.
TDialogUnits::TDialogUnits(const QFont& font) : BaseX(0), BaseY(0) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    BaseX = (letters / 26 + 1) / 2;
    BaseY = metrics.height();
}

int TDialogUnits::X(int units) const { return Scale(units, BaseX, 4); }

int TDialogUnits::Y(int units) const { return Scale(units, BaseY, 8); }

QRect TDialogUnits::Rect(int x, int y, int width, int height) const {
    return {X(x), Y(y), X(width), Y(height)};
}

} // namespace platform
