#include "editor/list_layout.h"

#include "chem/charge.h"
#include "chem/dc.h"
#include "chem/equation_line.h"
#include "chem/notation.h"
#include "library/text_encoding.h"

#include <algorithm>

namespace {

std::string NumberedQuestion(const TReaction& record, std::size_t row) {
    return std::to_string(row + 1) + ".  " + TextAsUtf8(record.Question);
}

} // namespace

TRowSpan VisibleRows(int top, int height, int h, std::size_t rowCount) {
    const int rowHeight = 3 * h;
    const auto rowAt = [&](int y) {
        return y < RowTop(0, h) ? 0 : static_cast<std::size_t>((y - RowTop(0, h)) / rowHeight);
    };
    TRowSpan span{rowAt(top), rowAt(top + height) + 1};
    span.End = std::min(span.End, rowCount);
    span.First = std::min(span.First, span.End);
    return span;
}

std::optional<std::size_t> RowAt(int y, int h, std::size_t rowCount) {
    if (y < RowTop(0, h) || h <= 0)
        return std::nullopt;
    const auto row = static_cast<std::size_t>((y - RowTop(0, h)) / (3 * h));
    if (row >= rowCount || y >= RowTop(row, h) + 2 * h)
        return std::nullopt;
    return row;
}

int ScrollToShow(std::size_t row, int currentLine, int viewLines, int h) {
    const int first = RowTop(row, h) / h;                  // a view from here shows the row's top
    const int last = (RowTop(row, h) + 2 * h + h - 1) / h; // one up to here shows its bottom
    if (first < currentLine)
        return first;
    if (last > currentLine + viewLines)
        return std::max(0, last - viewLines);
    return currentLine;
}

int VerticalRange(std::size_t rowCount, int h, int viewHeight) {
    // The heading, or the last row's equation line; the empty line after that row is not needed.
    const int bottom = rowCount == 0 ? RowTop(0, h) : RowTop(rowCount, h) - h;
    // The first line from which the view reaches the bottom.
    return bottom > viewHeight ? (bottom - viewHeight + h - 1) / h : 0;
}

void DrawHeading(TDC& dc) { dc.TextOut(30, 10, ListHeading); }

int DrawListedRow(TDC& dc, const TReaction& record, std::size_t row, int h) {
    const int y = RowTop(row, h);
    int questionEnd = 2 * h;
    PutText(dc, questionEnd, y, NumberedQuestion(record, row));
    TEquationText line = EquationText(record);
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            ChargeToDisplay(line.Charge(side, i));
    int x = 2 * h;
    DrawEquationLine(dc, line, x, y + h, h / 5, TSeparators::AfterEverySlot);
    return std::max(questionEnd, x);
}

std::string RowText(const TReaction& record, std::size_t row) {
    return NumberedQuestion(record, row) + "\n" + EquationNotation(EquationText(record));
}
