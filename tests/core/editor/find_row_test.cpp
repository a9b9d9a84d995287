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
        EXPECT_EQ(FindRow(Rows, c.Text, std::nullopt, TFindStep::Here), c.Row) << c.Text;
}

TEST_F(FindRowTest, TypingStaysOnTheRowAndNextAndPreviousGoRound) {
    // "Cl" is in rows 0 and 1 (AgCl, BaCl2).
    EXPECT_EQ(FindRow(Rows, "cl", 1, TFindStep::Here), 1u);
    EXPECT_EQ(FindRow(Rows, "cl", 2, TFindStep::Here), 0u);
    EXPECT_EQ(FindRow(Rows, "cl", 0, TFindStep::Next), 1u);
    EXPECT_EQ(FindRow(Rows, "cl", 1, TFindStep::Next), 0u);
    EXPECT_EQ(FindRow(Rows, "cl", 0, TFindStep::Previous), 1u);
    EXPECT_EQ(FindRow(Rows, "cl", std::nullopt, TFindStep::Previous), 1u);
    EXPECT_EQ(FindRow(Rows, "zinc", 2, TFindStep::Next), 2u); // the only match is found again
    EXPECT_EQ(FindRow({}, "cl", std::nullopt, TFindStep::Next), std::nullopt);
}

} // namespace
