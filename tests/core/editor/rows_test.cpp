/*
 * Checks how the editor's rows follow from its library. The records of the shown types are grouped
 * by type code, and ticks are set by row number but stay with the record. After a change to the
 * library RebuildList makes the rows anew and keeps the ticks, while ShowOnly drops them. The last
 * test converts between a type code and a selection.
 */
#include "editor_fixture.h"

#include "editor/type_selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The types are out of order, so grouping has to move rows, and the codes 9 and -1 belong to no
// type.
TReactionList Mixed() {
    return Library({{"misc 1", rtMiscellaneous},
                    {"redox 1", rtRedox},
                    {"odd", 9},
                    {"prec 1", rtPrecipitation},
                    {"redox 2", rtRedox},
                    {"acid 1", rtAcidBase},
                    {"complex 1", rtComplexIon},
                    {"negative", -1}});
}

TEST(ListedRows, GroupByTypeInCodeOrderKeepLibraryOrderAndNeverListOtherCodes) {
    TReactionEditor editor(Mixed());
    EXPECT_TRUE(editor.AllTypesShown());
    EXPECT_THAT(RowQuestions(editor),
                ElementsAre("prec 1", "acid 1", "redox 1", "redox 2", "complex 1", "misc 1"));
    EXPECT_THAT(editor.TickedReactions(), IsEmpty());
    EXPECT_EQ(editor.Reactions.size(), 8u); // the odd codes stay in the library

    // The position in the selection is the type code: 2 shows the redox records and 4 the
    // miscellaneous ones.
    editor.ShowOnly({0, 0, 1, 0, 1});
    EXPECT_FALSE(editor.AllTypesShown());
    EXPECT_THAT(RowQuestions(editor), ElementsAre("redox 1", "redox 2", "misc 1"));
    editor.ShowOnly({0, 0, 0, 0, 0});
    EXPECT_THAT(RowQuestions(editor), IsEmpty());
}

TEST(ListedRows, TicksBelongToTheirRecordsUntilTheTypesAreChosenAgain) {
    TReactionEditor editor(Mixed());
    editor.SetTicked(1, true);
    editor.SetTicked(4, true);
    editor.SetTicked(6, true); // no such row
    EXPECT_THAT(editor.TickedReactions(), ElementsAre(editor.ListedReactions[1], editor.ListedReactions[4]));
    // A new precipitation joins the first group: the ticks move with their rows.
    editor.Reactions.push_back(MakeReaction("prec 2", rtPrecipitation));
    // prec 2 becomes row 1, so acid 1 moves from row 1 to 2 and complex 1 from 4 to 5, each with
    // its tick.
    editor.RebuildList();
    EXPECT_THAT(TickedQuestions(editor), ElementsAre("acid 1", "complex 1"));
    EXPECT_TRUE(editor.IsTicked(2));
    EXPECT_FALSE(editor.IsTicked(1));
    editor.SetTicked(2, false);
    EXPECT_THAT(TickedQuestions(editor), ElementsAre("complex 1"));
    // The same types were shown already; choosing them again still clears the ticks.
    editor.ShowOnly({1, 1, 1, 1, 1});
    EXPECT_THAT(editor.TickedReactions(), IsEmpty());
}

TEST(ListedRows, TickAllAndUntickAllActOnTheRowsShown) {
    TReactionEditor editor(Mixed());
    editor.ShowOnly({0, 0, 1, 0, 1});
    editor.TickAll(true);
    EXPECT_THAT(editor.TickedReactions(),
                ElementsAre(editor.ListedReactions[0], editor.ListedReactions[1], editor.ListedReactions[2]));
    EXPECT_EQ(std::string(editor.TickedReactions()[2]->Question), "misc 1");
    editor.TickAll(false);
    EXPECT_THAT(editor.TickedReactions(), IsEmpty());
}

TEST(TypeSelection, MadeFromACodeAndReadBack) {
    // A code outside 0 to 4 selects the last type.
    const std::pair<int, TTypeSelection> made[] = {{0, {1, 0, 0, 0, 0}},
                                                   {3, {0, 0, 0, 1, 0}},
                                                   {4, {0, 0, 0, 0, 1}},
                                                   {9, {0, 0, 0, 0, 1}},
                                                   {-1, {0, 0, 0, 0, 1}}};
    for (const auto& [type, selection] : made)
        EXPECT_EQ(SelectionFromType(type), selection) << type;
    // The lowest ticked type wins, so 1 and 2 together read as 1; nothing ticked reads as 4.
    const std::pair<TTypeSelection, int> read[] = {
        {{0, 0, 0, 0, 0}, 4}, {{0, 1, 1, 0, 0}, 1}, {{0, 0, 0, 0, 1}, 4}, {{0, 0, 0, 1, 1}, 3}};
    for (const auto& [selection, type] : read)
        EXPECT_EQ(TypeFromSelection(selection), type);
}

} // namespace
