/*
 * Tests drawing and measuring through TQtDC by painting on a small white image and looking at the
 * pixels. The TQtDC works on the fixture's painter: font and pen are set on the painter, even
 * after the TQtDC is made, and its calls follow them. Each drawing test ends the painter before it
 * reads the image. FormulaFont, the face for formulas, is checked on its own and then used for the
 * charge test.
 */
#include "platform/qt_dc.h"

#include "platform/formula_style.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The rows and columns that hold ink.
QRect Inked(const QImage& image) {
    // Starts null, and a null rectangle joined with another gives the other, so a blank image
    // returns an empty one. Any shade but pure white counts, smoothed edges included.
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

class QtDCTest : public testing::Test {
protected:
    void SetUp() override {
        Image.fill(Qt::white);
        Painter.begin(&Image);
        Painter.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    }
    // Declared before Painter so that it is destroyed after it; a paint device must outlive its
    // painter.
    QImage Image{200, 100, QImage::Format_RGB32};
    QPainter Painter;
};

TEST_F(QtDCTest, TextOutPutsTheTopOfTheTextAtY) {
    TQtDC dc(Painter);
    const TSize extent = dc.GetTextExtent("Ag");
    dc.TextOut(20, 30, "Ag");
    Painter.end();
    const QRect ink = Inked(Image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 30);
    EXPECT_LT(ink.top(), 30 + extent.Height / 2) << "capitals start near the top of the line";
    EXPECT_LT(ink.bottom(), 30 + extent.Height);
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.right(), 20 + extent.Width);
}

TEST_F(QtDCTest, TextExtentIsTheAdvanceAndHeightInTheCurrentFont) {
    TQtDC dc(Painter);
    const TSize small = dc.GetTextExtent("SO4");
    EXPECT_EQ(small.Width, Painter.fontMetrics().horizontalAdvance("SO4"));
    EXPECT_EQ(small.Height, Painter.fontMetrics().height());
    // One character in three bytes: read byte by byte it would measure as several.
    EXPECT_EQ(dc.GetTextExtent("\u2192").Width,
              Painter.fontMetrics().horizontalAdvance(QString::fromUtf8("\u2192")))
        << "texts are UTF-8";

    QFont larger = Painter.font();
    larger.setPointSize(larger.pointSize() * 2);
    Painter.setFont(larger);
    EXPECT_GT(dc.GetTextExtent("SO4").Width, small.Width);
    EXPECT_GT(dc.GetTextExtent("SO4").Height, small.Height);
}

TEST_F(QtDCTest, CountsAndChargesAreSetSmallerOnTheirShiftedLines) {
    TQtDC dc(Painter);
    const int baseline = 30 + Painter.fontMetrics().ascent(); // of normal text with its top at 30
    EXPECT_LT(dc.GetTextExtent("2", TScript::Subscript).Width, dc.GetTextExtent("2").Width);
    EXPECT_LT(dc.GetTextExtent("2+", TScript::Superscript).Height, dc.GetTextExtent("2+").Height);

    // The caller does the shifting through y. The digit has no tail, so ink below the baseline
    // shows the lowering. The two are drawn 100 pixels apart, so each half of the image holds one.
    dc.TextOut(20, 33, "2", TScript::Subscript);    // lowered by 3
    dc.TextOut(120, 27, "2", TScript::Superscript); // raised by 3
    Painter.end();
    const QRect subscript = Inked(Image.copy(0, 0, 100, 100));
    const QRect superscript = Inked(Image.copy(100, 0, 100, 100));
    EXPECT_GE(subscript.bottom(), baseline + 1) << "a subscript sits below the line";
    EXPECT_GE(superscript.top(), 27);
    EXPECT_LT(superscript.bottom(), baseline - 3) << "a charge stands above the line";
}

// DejaVu Serif's capital I is serifed on both sides, its small l has a flag and its digit 1 a
// flag and a foot, so PbI2 never reads as Pbl2.
TEST(FormulaStyle, IsTheInstalledSerifFaceAtOneAndAHalfTimesTheTextSize) {
    const QFont formula = FormulaFont();
    // QFontInfo names the face actually found, where QFont would just repeat the one asked for.
    EXPECT_EQ(QFontInfo(formula).family(), "DejaVu Serif") << "installed by scripts/deps.sh";
    const QFont text = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_GE(formula.pointSizeF(), 1.5 * text.pointSizeF() - 0.01);
}

TEST_F(QtDCTest, AChargeIsDrawnWithATrueMinusSignInThreeQuartersOfTheSize) {
    Painter.setFont(FormulaFont());
    TQtDC dc(Painter);
    EXPECT_EQ(dc.GetTextExtent("-", TScript::Superscript).Width,
              dc.GetTextExtent("+", TScript::Superscript).Width)
        << "the minus is as wide as the plus";
    dc.TextOut(10, 10, "2-", TScript::Superscript);
    Painter.end();

    auto drawn = [](const QString& text) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont small = FormulaFont();
        small.setPointSizeF(small.pointSizeF() * 0.75);
        painter.setFont(small);
        painter.drawText(10, 10 + painter.fontMetrics().ascent(), text);
        return image;
    };
    // The pixels must equal a drawing with U+2212 at 0.75 of the size. The second check shows that
    // a hyphen would have looked different, so the first can tell them apart.
    EXPECT_EQ(Image, drawn(QString("2") + QChar(0x2212)));
    EXPECT_NE(Image, drawn("2-"));
}

TEST_F(QtDCTest, LineIsDrawnInThePainterPen) {
    TQtDC dc(Painter);
    Painter.setPen(Qt::red);
    dc.Line(10, 50, 90, 50);
    Painter.end();
    // Both end points are drawn: columns 10 to 90 make 81, in one row.
    EXPECT_EQ(Inked(Image), QRect(10, 50, 81, 1));
    EXPECT_EQ(Image.pixelColor(40, 50), QColor(Qt::red));
}

} // namespace
