/*
 * Checks how dialogs are sized from their font: TDialogUnits turns template units into pixels, and
 * MapFont picks the desktop font whose metrics feed it. The conversion is tried on fixed base
 * units first and then on bases measured from mapped fonts, so an error in arithmetic shows apart
 * from one in measuring.
 */
#include "platform/dialog_units.h"
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DialogUnitsTest, ConvertsQuartersAndEighthsOfTheBaseRoundingToNearest) {
    const TDialogUnits units(6, 13);
    struct TCase {
        int Units;
        int X;
        int Y;
    };
    // X is units * 6 / 4 and Y is units * 13 / 8, with halves going away from zero: 1 gives 1.5 in
    // X, so 2, and -1 gives -2, while 50 gives 81.25 in Y, so 81.
    const TCase cases[] = {{0, 0, 0},   {1, 2, 2},    {2, 3, 3},   {4, 6, 7},
                           {8, 12, 13}, {50, 75, 81}, {-1, -2, -2}};
    for (const TCase& c : cases) {
        EXPECT_EQ(units.X(c.Units), c.X) << c.Units;
        EXPECT_EQ(units.Y(c.Units), c.Y) << c.Units;
    }
    EXPECT_EQ(units.Rect(10, 126, 50, 16), QRect(15, 205, 75, 26)) << "each part converts on its own";
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheLettersAndHeightOfTheFont) {
    for (const int points : {8, 10, 16}) {
        const QFont font = MapFont("MS Sans Serif", points);
        const QFontMetrics metrics(font);
        const TDialogUnits units(font);
        EXPECT_EQ(units.BaseY, metrics.height());
        const double letterAverage =
            metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
        // BaseX may differ by half a pixel from rounding, and by 1/52 more if the summed width is
        // one pixel off.
        EXPECT_NEAR(units.BaseX, letterAverage, 0.5 + 1.0 / 52) << points;
    }
    EXPECT_GT(TDialogUnits(MapFont("MS Sans Serif", 16)).BaseX,
              TDialogUnits(MapFont("MS Sans Serif", 8)).BaseX);
}

TEST(FontsTest, ResourceFontNamesMapToTheDesktopFonts) {
    const QString ui = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    struct TCase {
        const char* Name;
        QString Family;
    };
    const TCase cases[] = {
        {"MS Sans Serif", ui}, {"ms sans serif", ui}, {"System", ui}, {"HELV", ui}, {"", ui},
        {"Courier", fixed},    {"Courier New", fixed}};
    for (const TCase& c : cases) {
        EXPECT_EQ(MapFont(c.Name, 8).family(), c.Family) << c.Name;
        EXPECT_EQ(MapFont(c.Name, 10).pointSize(), 10) << c.Name;
    }
    // Size 0 keeps the system font's own size.
    EXPECT_EQ(MapFont("System", 0).pointSize(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSize());
}

} // namespace
