#include "printing/gui/quiz_print.h"

#include "platform/fonts.h"
#include "platform/formula_style.h"
#include "platform/qt_dc.h"
#include "printing/gui/heading_fault.h"
#include "printing/heading_file.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// font sized so that its lines are lineHeight apart on device.
QFont FittedFont(QFont font, int lineHeight, QPaintDevice* device) {
    font.setPixelSize(lineHeight);
    // A pixel size is the height of the letters; the line is higher by the font's leading.
    const int height = QFontMetrics(font, device).height();
    if (height > lineHeight)
        font.setPixelSize(std::max(1, int(std::lround(double(lineHeight) * lineHeight / height))));
    return font;
}

// The fixed-pitch font whose lines are lineHeight apart on device, and narrower where its
// characters are wide, so that a heading line fits between margins of five characters.
QFont PrintingFont(int lineHeight, QPaintDevice* device) {
    QFont font = platform::MapFont("Courier New", 0);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font = FittedFont(font, lineHeight, device);
    const auto columns = static_cast<int>(HeadingPrintColumns) + 10;
    const double width = QFontMetricsF(font, device).horizontalAdvance(QString(columns, 'X'));
    if (width > device->width())
        font.setPixelSize(std::max(1, int(font.pixelSize() * device->width() / width)));
    return font;
}

} // namespace

TQuizPrint::TQuizPrint(QWidget* parent, const std::vector<const TReaction*>& questions,
                       const TPrintedParts& parts)
    : File(QString::fromStdString(PrintoutFileName(parts))) {
    std::vector<std::string> heading;
    const THeadingOutcome outcome = ReadHeadingForPrinting(HeadingFileName, heading);
    if (!outcome.Sound) {
        ReportHeadingFault(parent, outcome.Reason);
        return;
    }
    Quiz = BuildPrintout(heading, questions, parts);
}

void TQuizPrint::SetPrintParams(QSize pageSize, int fromPage) {
    PageSize = pageSize;
    Quiz.SetPrintParams(fromPage);
}

void TQuizPrint::PrintPage(QPainter& painter) {
    painter.save();
    const int lineHeight = int(std::lround(PageSize.height() / 72.0));
    painter.setFont(PrintingFont(lineHeight, painter.device()));
    // A spectator's stroke as heavy as the letters it strikes through, not a hairline.
    painter.setPen(QPen(painter.pen().color(), std::max(1, lineHeight / 16)));
    platform::TQtDC dc(painter);
    platform::TQtDC formulas(painter, FittedFont(platform::FormulaFont(), lineHeight, painter.device()));
    Quiz.PrintPage(dc, formulas);
    painter.restore();
}
