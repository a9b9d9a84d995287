/*
 * Checks that LeadingNumber reads a number from the start of a text and ignores what follows, and
 * that ChosenRow turns 1 up to the row count into a zero-based row.
 */
#include "base/leading_number.h"
#include "editor/row_number.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(RowNumber, ReadAsAtoiDoesAndOnlyAnExistingRowIsChosen) {
    struct TCase {
        const char* Text;
        int Number;
        std::optional<std::size_t> Row; // of 5 rows
    };
    // 3x reads as 3 and chooses row 2; numbers too large for int stop at its limits.
    const TCase cases[] = {
        {"1", 1, 0},
        {"5", 5, 4},
        {"3x", 3, 2},
        {"  +2", 2, 1},
        {"\t4 ", 4, 3},
        {"0", 0, {}},
        {"", 0, {}},
        {"abc", 0, {}},
        {"-2", -2, {}},
        {"6", 6, {}},
        {"9999", 9999, {}},
        {"x3", 0, {}},
        {"- 3", 0, {}},
        {"99999999999999", INT_MAX, {}},
        {"-99999999999999", INT_MIN, {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(LeadingNumber(c.Text).Value, c.Number) << c.Text;
        EXPECT_EQ(ChosenRow(c.Text, 5), c.Row) << c.Text;
    }
    EXPECT_EQ(ChosenRow("1", 0), std::nullopt);
}

} // namespace
