#include "answer/key_grid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

int IdOf(std::string_view label) {
    for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::Answer).Buttons)
        if (key.Label == label)
            return key.Id;
    return 0;
}

std::string Row(const TKeyGrid& grid, std::size_t r) {
    std::string labels;
    for (const TKeyButton& key : grid.Rows()[r])
        labels += std::string(labels.empty() ? "" : " ") + std::string(key.Label);
    return labels;
}

TEST(KeyGrid, RowsFollowTheKeysOnTheScreenWithoutTheCommands) {
    const TKeyGrid grid(KeyboardLayout(TKeyboardDialog::Answer));
    ASSERT_EQ(grid.Rows().size(), 8u);
    EXPECT_EQ(Row(grid, 0), "H 1+ 2+ 3+ 4+ 5+ 1- 2- 3- 4- 5- He");
    EXPECT_EQ(Row(grid, 1), "Li Be 2 3 4 5 B C N O F Ne");
    EXPECT_EQ(Row(grid, 2), "+ -> ( )");
    EXPECT_EQ(Row(grid, 3), "Na Mg 6 7 8 9 Al Si P S Cl Ar");
    EXPECT_EQ(Row(grid, 7), "Fr Ra Ac Rf Ha Sg Ns Hs Mt No Reaction");
    for (const auto& row : grid.Rows())
        for (const TKeyButton& key : row)
            EXPECT_NE(key.Id, 1) << "Check is a command";
    EXPECT_EQ(TKeyGrid(KeyboardLayout(TKeyboardDialog::AddSubstance)).Rows()[2].size(), 2u) << "( and )";
}

TEST(KeyGrid, MovesSkipDisabledKeysWrapInARowAndStopAtTheEdges) {
    const TKeyGrid grid(KeyboardLayout(TKeyboardDialog::Answer));
    std::set<int> disabled;
    const auto enabled = [&disabled](int id) { return !disabled.count(id); };
    struct TCase {
        const char* From;
        TGridMove Move;
        const char* To;
    };
    for (int id = 182; id <= 191; ++id)
        disabled.insert(id); // the charges
    disabled.insert(IdOf("Li"));
    const TCase cases[] = {
        {"H", TGridMove::Right, "He"},
        {"He", TGridMove::Right, "H"},
        {"H", TGridMove::Left, "He"},
        {"Na", TGridMove::Left, "Ar"},
        {"H", TGridMove::Down, "Be"},
        {"Be", TGridMove::Up, "H"},
        {"H", TGridMove::Up, "H"},
        {"Fr", TGridMove::Down, "Fr"},
        {"Ag", TGridMove::Up, "Cu"},
        {"Mt", TGridMove::Up, "Ir"},
        {"Ne", TGridMove::Down, ")"},
        {"He", TGridMove::Down, "Ne"},
        {"Fr", TGridMove::Left, "No Reaction"},
        {"No Reaction", TGridMove::Right, "Fr"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(grid.Move(IdOf(c.From), c.Move, enabled), IdOf(c.To)) << c.From << " " << int(c.Move);

    disabled.insert(IdOf("He"));
    EXPECT_EQ(grid.Move(IdOf("H"), TGridMove::Right, enabled), IdOf("H")) << "alone in its row";
    EXPECT_EQ(grid.NextEnabled(IdOf("1+"), enabled), IdOf("Be")) << "on in reading order";
    EXPECT_EQ(grid.NextEnabled(0, enabled), IdOf("H"));
    EXPECT_EQ(grid.NextEnabled(IdOf("H"), [](int) { return false; }), 0);
}

} // namespace
