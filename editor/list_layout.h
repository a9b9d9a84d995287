#pragma once
// The layout of the reaction list: "Reactions:" at the top, then for each row its number and
// question on one line and its equation on the next, 3 lines a row. Positions are pixels of the
// list's content; h is the height of "X" in the list's font.

#include "library/reaction.h"

#include <cstddef>
#include <optional>
#include <string>

class TDC;

inline constexpr const char* ListHeading = "Reactions:";

// The top of row i's question line, which is also the top of its box (h square, at x 0).
inline int RowTop(std::size_t row, int h) { return 10 + h + 3 * h * static_cast<int>(row); }

struct TRowSpan {
    std::size_t First = 0;
    std::size_t End = 0; // one past the last
};
// The rows that have a pixel between top and top + height.
TRowSpan VisibleRows(int top, int height, int h, std::size_t rowCount);
// The row whose question or equation line holds content height y; none on the heading or the
// empty line after a row.
std::optional<std::size_t> RowAt(int y, int h, std::size_t rowCount);
// The first vertical scroll position (in lines) that shows row i whole in a view lines high.
int ScrollToShow(std::size_t row, int currentLine, int viewLines, int h);
// The last line a scroll of one line per unit can reach in a view viewHeight pixels high: the one
// that shows the last row's equation line in full at the bottom, so a scroll never goes past it.
int VerticalRange(std::size_t rowCount, int h, int viewHeight);

// Draws the heading.
void DrawHeading(TDC& dc);
// Draws row i: "i+1.  " and the question, and below it the equation with every slot but the
// last of each side followed by " + ", charges in the display form. Returns where the longer
// line ends.
int DrawListedRow(TDC& dc, const TReaction& record, std::size_t row, int h);
// What row i shows, as text: its number and question, a new line, its equation in the library
// text notation.
std::string RowText(const TReaction& record, std::size_t row);
