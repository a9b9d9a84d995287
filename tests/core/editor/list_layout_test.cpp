#include "editor/list_layout.h"

#include "editor_fixture.h"
#include "fake_dc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

constexpr int H = TFakeDC::CharHeight; // 16, so d = 3

TEST(ListLayout, ARowDrawsItsNumberAndQuestionThenItsEquationWithRaisedChargesAndLoweredCounts) {
    TFakeDC dc;
    const auto record = MakeReaction("AgNO3 + NaCl", 0, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}});
    // It ends where the longer line does: the equation, 17 characters past 32.
    EXPECT_EQ(DrawListedRow(dc, *record, 1, H), 32 + 17 * 8);
    TFakeDC other;
    EXPECT_EQ(
        DrawListedRow(other, *MakeReaction("AgNO3(aq) + NaCl(aq) ->", 0, {{"Ag", 0}}, {{"Ag", 0}}), 1, H),
        32 + 27 * 8);
    const int y = 10 + H + 3 * H; // row 1
    using S = TScript;
    EXPECT_THAT(dc.Items,
                ElementsAre(TDrawnItem{32, y, "2.  AgNO3 + NaCl"}, TDrawnItem{32, y + H, "A"},
                            TDrawnItem{40, y + H, "g"}, TDrawnItem{48, y + H - 3, "+", S::Superscript},
                            TDrawnItem{56, y + H, " + "}, TDrawnItem{80, y + H, "C"},
                            TDrawnItem{88, y + H, "l"}, TDrawnItem{96, y + H - 3, "-", S::Superscript},
                            TDrawnItem{104, y + H, " -> "}, TDrawnItem{136, y + H, "A"},
                            TDrawnItem{144, y + H, "g"}, TDrawnItem{152, y + H, "C"},
                            TDrawnItem{160, y + H, "l"}));
    EXPECT_EQ(RowText(*record, 1), "2.  AgNO3 + NaCl\nAg+ + Cl- -> AgCl");
}

TEST(ListLayout, SulfateCountsAndChargesAndAnEmptyReactantSide) {
    TFakeDC dc;
    DrawListedRow(dc, *MakeReaction("q", 0, {{"SO4", -2}}, {{"X", 0}}), 0, H);
    const int y = 10 + H + H;
    EXPECT_EQ(dc.Items[3], (TDrawnItem{48, y + 3, "4", TScript::Subscript}));
    EXPECT_EQ(dc.Items[4], (TDrawnItem{56, y - 3, "2-", TScript::Superscript}));

    TFakeDC empty;
    DrawListedRow(empty, *MakeReaction("q", 0, {}, {{"X", 0}}), 0, H);
    EXPECT_EQ(empty.Items[1], (TDrawnItem{32, y, " -> "}));
}

// The row shows what does not react, then "no reaction" where the products would be.
TEST(ListLayout, ANoReactionRowSaysSoAfterItsReactants) {
    TFakeDC dc;
    DrawListedRow(dc, *MakeReaction("NaCl + KNO3", "Na+ + NO3- -> NR"), 0, H);
    const int y = 10 + H + H;
    EXPECT_EQ(dc.Items.back(), (TDrawnItem{32 + 14 * TFakeDC::CharWidth, y, "no reaction"}));
    EXPECT_EQ(dc.Items[dc.Items.size() - 2].Text, " -> ");
    EXPECT_EQ(RowText(*MakeReaction("NaCl + KNO3", "Na+ + NO3- -> NR"), 0),
              "1.  NaCl + KNO3\nNa+ + NO3- -> NR");
}

TEST(ListLayout, OnlyTheRowsInTheViewAreVisibleAndTheRangeEndsAtTheLastLine) {
    // Rows start at 26 and are 48 high: row 0 is 26..73, row 1 74..121.
    EXPECT_EQ(VisibleRows(0, 100, H, 10'000).First, 0u);
    EXPECT_EQ(VisibleRows(0, 100, H, 10'000).End, 2u);
    EXPECT_EQ(VisibleRows(74, 48, H, 10'000).First, 1u);
    EXPECT_EQ(VisibleRows(74, 48, H, 10'000).End, 3u);
    EXPECT_EQ(VisibleRows(48 * 9000, 480, H, 10'000).End - VisibleRows(48 * 9000, 480, H, 10'000).First, 11u);
    EXPECT_EQ(VisibleRows(0, 1000, H, 3).End, 3u);
    EXPECT_EQ(VisibleRows(5000, 100, H, 3).First, 3u);
    EXPECT_EQ(VisibleRows(5000, 100, H, 3).End, 3u);
}

// Scrolled to the end, the view shows the last row's equation line whole at its bottom, never a
// view emptier than that.
TEST(ListLayout, TheVerticalRangeEndsWithTheLastRowInView) {
    const int h = 15;
    for (std::size_t rows :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{40}, std::size_t{10'000}})
        for (int view : {1, 14, 15, 44, 45, 46, 300, 100'000}) {
            const int range = VerticalRange(rows, h, view);
            const int bottom = rows == 0 ? 10 + h : RowTop(rows - 1, h) + 2 * h;
            EXPECT_GE(range, 0);
            // At the end: the bottom is in view, and one line less would not show it.
            EXPECT_GE(range * h + view, bottom) << rows << " rows, view " << view;
            if (range > 0) {
                EXPECT_LT((range - 1) * h + view, bottom) << rows << " rows, view " << view;
            }
        }
    EXPECT_EQ(VerticalRange(2, 15, 300), 0); // all of it fits
}

// A click finds the row under it on its question or equation line; the heading and the empty
// line after each row belong to none.
TEST(ListLayout, APointIsOnTheRowWhoseLinesHoldIt) {
    const int row1 = 10 + H + 3 * H;
    struct TCase {
        int Y;
        std::optional<std::size_t> Row;
    } cases[] = {{0, std::nullopt},           {10 + H, 0u},
                 {row1 - 1, std::nullopt},    {row1, 1u},
                 {row1 + 2 * H - 1, 1u},      {row1 + 2 * H, std::nullopt},
                 {row1 + 3 * H, std::nullopt}}; // row 2 does not exist
    for (const TCase& c : cases)
        EXPECT_EQ(RowAt(c.Y, H, 2), c.Row) << c.Y;
}

// A row already in view leaves the view alone; one above or below it is scrolled to, whole.
TEST(ListLayout, AFoundRowIsScrolledIntoViewWhole) {
    const int view = 10; // lines
    EXPECT_EQ(ScrollToShow(1, 0, view, H), 0);
    EXPECT_EQ(ScrollToShow(0, 20, view, H), 1);   // row 0's top, 10 + 16, is in line 1
    EXPECT_EQ(ScrollToShow(10, 0, view, H), 24);  // its bottom, 10 + 16 + 480 + 32, ends in line 32
    EXPECT_EQ(ScrollToShow(10, 26, view, H), 26); // in view
}

} // namespace
