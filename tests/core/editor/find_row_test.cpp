#include "editor/find_row.h"

#include "make_reaction.h"

#include <gtest/gtest.h>

namespace {

class FindRowTest : public testing::Test {
protected:
    FindRowTest() {
        Add(MakeReaction("AgNO3(aq) + NaCl(aq) ->", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}));
        Add(MakeReaction("BaCl2(aq) + Na2SO4(aq) ->", rtPrecipitation, {{"Ba", 2}, {"SO4", -2}},
                         {{"BaSO4", 0}}));
        Add(MakeReaction("Zinc metal in copper(II) sulfate", rtRedox, {{"Zn", 0}, {"Cu", 2}},
                         {{"Zn", 2}, {"Cu", 0}}));
        Add(MakeReaction("Caf\xE9 question in Windows-1252", rtMiscellaneous, {{"H", 1}}, {{"H2", 0}}));
    }
    void Add(std::unique_ptr<TReaction> reaction) {
        Rows.push_back(Held.emplace_back(std::move(reaction)).get());
    }

    // The row found, or none.
    std::optional<std::size_t> Find(std::string_view text, std::optional<std::size_t> current,
                                    TFindStep step) const {
        const std::optional<TFound> found = FindRow(Rows, text, current, step);
        return found ? std::optional<std::size_t>(found->Row) : std::nullopt;
    }

    TReactionList Held;
    std::vector<TReaction*> Rows;
};

TEST_F(FindRowTest, QuestionsAndEquationsAreSearchedInAnyCase) {
    struct TCase {
        const char* Text;
        std::optional<std::size_t> Row;
    } cases[] = {
        {"nacl", 0},           // the question, another case
        {"SO4^2-", 1},         // the equation in the text notation
        {"so4^2", 1},          //
        {"Cu^2+ -> Zn^2+", 2}, // across substances of the notation
        {"SULFATE", 2},        //
        {"caf\xC3\xA9", 3},    // a Windows-1252 question is read as the list shows it
        {"H2O", std::nullopt}, //
        {"", std::nullopt},    // nothing typed finds nothing
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Find(c.Text, std::nullopt, TFindStep::Here), c.Row) << c.Text;
}

// "No reaction" is found as the list shows it and as the text form writes it.
TEST_F(FindRowTest, ANoReactionIsFoundByItsWordsAndItsNotation) {
    const auto row = MakeReaction("NaCl(aq) + KNO3(aq) ->", "NaCl + KNO3 -> NR");
    for (const char* text : {"No Reaction", "kno3 -> nr", "NaCl + KNO3"})
        EXPECT_TRUE(RowHolds(*row, text)) << text;
    EXPECT_FALSE(RowHolds(*Rows[0], "no reaction"));
}

TEST_F(FindRowTest, TypingStaysOnTheRowAndNextAndPreviousGoRound) {
    // "Cl" is in rows 0 and 1 (AgCl, BaCl2).
    EXPECT_EQ(Find("cl", 1, TFindStep::Here), 1u);
    EXPECT_EQ(Find("cl", 2, TFindStep::Here), 0u);
    EXPECT_EQ(Find("cl", 0, TFindStep::Next), 1u);
    EXPECT_EQ(Find("cl", 1, TFindStep::Next), 0u);
    EXPECT_EQ(Find("cl", 0, TFindStep::Previous), 1u);
    EXPECT_EQ(Find("cl", std::nullopt, TFindStep::Previous), 1u);
    EXPECT_EQ(Find("zinc", 2, TFindStep::Next), 2u); // the only match is found again
    EXPECT_EQ(FindRow({}, "cl", std::nullopt, TFindStep::Next), std::nullopt);
}

// The status of the find bar: the row's place among the rows that hold the text, in row order
// whatever the direction.
TEST_F(FindRowTest, AFoundRowKnowsItsPlaceAmongTheMatches) {
    struct TCase {
        const char* Text;
        std::optional<std::size_t> Current;
        TFindStep Step;
        std::size_t Row, Place, Count;
    } cases[] = {
        {"cl", std::nullopt, TFindStep::Here, 0, 1, 2},
        {"cl", 0, TFindStep::Next, 1, 2, 2},
        {"cl", 0, TFindStep::Previous, 1, 2, 2},
        {"cl", 3, TFindStep::Next, 0, 1, 2}, // round past the end
        {"cu", 0, TFindStep::Here, 2, 1, 1}, // the only match
        {"(aq)", 2, TFindStep::Previous, 1, 2, 2},
    };
    for (const TCase& c : cases) {
        const std::optional<TFound> found = FindRow(Rows, c.Text, c.Current, c.Step);
        ASSERT_TRUE(found) << c.Text;
        EXPECT_EQ(found->Row, c.Row) << c.Text;
        EXPECT_EQ(found->Place, c.Place) << c.Text;
        EXPECT_EQ(found->Count, c.Count) << c.Text;
    }
}

} // namespace
