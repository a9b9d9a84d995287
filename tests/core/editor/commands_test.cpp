#include "editor_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string Warning = std::string("Warning: ") + NoSuchReactionText;

TEST(EditorCommands, TheNumberIsAskedAgainWithTheTextTypedUntilItNamesARow) {
    TReactionEditor editor(Library({{"a", 0}, {"b", 0}, {"c", 0}}));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"0", "", "abc", "-2", "4", "3x"};
    dialogs.Deletes = {false};
    editor.CmDelete(dialogs);
    EXPECT_THAT(dialogs.Log,
                ElementsAre("number []", Warning, "number [0]", Warning, "number []", Warning, "number [abc]",
                            Warning, "number [-2]", Warning, "number [4]", "delete?"));
    EXPECT_EQ(editor.Reactions.size(), 3u);
    // Cancel after a warning ends the command.
    dialogs.Log.clear();
    dialogs.Numbers = {"7", std::nullopt};
    editor.CmChange(dialogs);
    EXPECT_THAT(dialogs.Log, ElementsAre("number []", Warning, "number [7]"));
    EXPECT_TRUE(dialogs.Done());
}

TEST(EditorCommands, AddAppendsTheRecordLastInTheFileAndLastInItsGroupWithANewLastBox) {
    TReactionEditor editor(Library({{"prec", rtPrecipitation}, {"misc", rtMiscellaneous}}));
    editor.RowBoxes[0] = true;
    TScriptedEditorDialogs dialogs;
    dialogs.Entries = {TScriptedEditorDialogs::TEntry{"new", "Fe 3+ + Cl 1- -> Fe Cl 3"}};
    dialogs.Types = {-1};
    editor.CmAdd(dialogs);
    EXPECT_THAT(dialogs.Log, ElementsAre("editor []", "type 00001 [new]", "repaint", "save"));
    EXPECT_THAT(LibraryQuestions(editor), ElementsAre("prec", "misc", "new"));
    EXPECT_THAT(RowQuestions(editor), ElementsAre("prec", "misc", "new"));
    const TReaction& added = *editor.Reactions.back();
    EXPECT_EQ(added.Type, rtMiscellaneous);
    EXPECT_STREQ(added.Reactants[0].Formula, "Fe");
    EXPECT_EQ(added.Reactants[0].Charge, 3);
    EXPECT_EQ(added.Reactants[1].Charge, -1);
    EXPECT_STREQ(added.Products[0].Formula, "FeCl3");
    EXPECT_EQ(editor.RowBoxes, std::vector<bool>({true, false, false}));

    // Another type: the row joins that group; the ticks stay on their rows.
    dialogs.Log.clear();
    dialogs.Entries = {TScriptedEditorDialogs::TEntry{"new prec", "Ag 1+ + Cl 1- -> Ag Cl"}};
    dialogs.Types = {rtPrecipitation};
    editor.CmAdd(dialogs);
    EXPECT_THAT(RowQuestions(editor), ElementsAre("prec", "new prec", "misc", "new"));
    EXPECT_EQ(editor.RowBoxes, std::vector<bool>({true, false, false, false}));
    EXPECT_EQ(dialogs.SavedSizes, std::vector<std::size_t>({3, 4}));
}

TEST(EditorCommands, CancelOrNoAnywhereChangesAndSavesNothing) {
    TReactionEditor editor(Library({{"a", 0}, {"b", 1}}));
    TScriptedEditorDialogs dialogs;
    dialogs.Entries = {std::nullopt, TScriptedEditorDialogs::TEntry{"x", "Ag -> Ag"}};
    dialogs.Types = {std::nullopt};
    editor.CmAdd(dialogs); // editor cancelled
    editor.CmAdd(dialogs); // type dialog cancelled
    dialogs.Numbers = {"1", "1", "1", "2"};
    dialogs.ChangeAll = {IDCANCEL, IDYES, IDYES};
    dialogs.Entries.push_back(std::nullopt); // Yes, then Cancel in the editor
    dialogs.Entries.push_back(
        TScriptedEditorDialogs::TEntry{"y", "H -> H"}); // Yes, OK, Cancel in the type dialog
    dialogs.Types.push_back(std::nullopt);
    editor.CmChange(dialogs);
    editor.CmChange(dialogs);
    editor.CmChange(dialogs);
    dialogs.Deletes = {false};
    editor.CmDelete(dialogs);
    EXPECT_TRUE(dialogs.Done());
    EXPECT_THAT(dialogs.SavedSizes, IsEmpty());
    EXPECT_THAT(LibraryQuestions(editor), ElementsAre("a", "b"));
    EXPECT_STREQ(editor.Reactions[0]->Reactants[0].Formula, "Ag");
    // The editor cancelled after Yes: the type dialog never opened.
    EXPECT_THAT(dialogs.Log, testing::Contains("editor [a]"));
    EXPECT_EQ(std::count_if(dialogs.Log.begin(), dialogs.Log.end(),
                            [](const std::string& line) { return line.starts_with("type"); }),
              2);
}

TEST(EditorCommands, ChangeNoWithAnotherTypeMovesTheRowAndKeepsTheRecordAsItWas) {
    TReactionList list = Library({{"p1", rtPrecipitation}, {"p2", rtPrecipitation}, {"r1", rtRedox}});
    list.insert(list.begin(),
                MakeReaction("sulfate", rtPrecipitation, {{"SO4", -2}, {"Ba", 1}}, {{"BaSO4", 0}}));
    TReactionEditor editor(std::move(list));
    editor.RowBoxes[0] = true;
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"1"};
    dialogs.ChangeAll = {IDNO};
    dialogs.Types = {rtRedox};
    editor.CmChange(dialogs);
    EXPECT_THAT(dialogs.Log,
                ElementsAre("number []", "change all?", "type 10000 [sulfate]", "repaint", "save"));
    EXPECT_THAT(LibraryQuestions(editor), ElementsAre("sulfate", "p1", "p2", "r1"));
    // Redox now: before r1, which comes later in the library.
    EXPECT_THAT(RowQuestions(editor), ElementsAre("p1", "p2", "sulfate", "r1"));
    const TReaction& record = *editor.Reactions[0];
    EXPECT_EQ(record.Type, rtRedox);
    EXPECT_EQ(record.Reactants[0].Charge, -2);
    EXPECT_EQ(record.Reactants[1].Charge, 1);
    EXPECT_STREQ(record.Products[0].Formula, "BaSO4");
    EXPECT_EQ(editor.RowBoxes, std::vector<bool>({true, false, false, false}));
}

TEST(EditorCommands, ChangeYesRewritesQuestionAndEverySlotFromTheNewAnswer) {
    TReactionList list;
    list.push_back(MakeReaction("old", rtAcidBase, {{"A", 1}, {"B", -1}, {"C", 2}}, {{"D", 0}, {"E", 0}}));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"1"};
    dialogs.ChangeAll = {IDYES};
    dialogs.Entries = {TScriptedEditorDialogs::TEntry{"new", "H 1+ + O H 1- -> H 2 O"}};
    dialogs.Types = {-1};
    editor.CmChange(dialogs);
    EXPECT_THAT(dialogs.Log, ElementsAre("number []", "change all?", "editor [old]", "type 01000 [old]",
                                         "repaint", "save"));
    const TReaction& record = *editor.Reactions[0];
    EXPECT_STREQ(record.Question, "new");
    EXPECT_EQ(record.Type, rtAcidBase);
    EXPECT_STREQ(record.Reactants[1].Formula, "OH");
    EXPECT_EQ(record.Reactants[1].Charge, -1);
    EXPECT_STREQ(record.Reactants[2].Formula, "");
    EXPECT_EQ(record.Reactants[2].Charge, 0);
    EXPECT_STREQ(record.Products[0].Formula, "H2O");
    EXPECT_STREQ(record.Products[1].Formula, "");
}

// Two reactions with one question: each row's edit acts on the record that row shows.
TEST(EditorCommands, ChangeAndDeleteActOnTheChosenRowsRecordWhenQuestionsRepeat) {
    TReactionList list;
    list.push_back(MakeReaction("same", rtPrecipitation, {{"First", 0}}, {{"X", 0}}));
    list.push_back(MakeReaction("same", rtPrecipitation, {{"Second", 0}}, {{"X", 0}}));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"2"};
    dialogs.ChangeAll = {IDNO};
    dialogs.Types = {rtRedox};
    editor.CmChange(dialogs);
    EXPECT_EQ(editor.Reactions[0]->Type, rtPrecipitation);
    EXPECT_EQ(editor.Reactions[1]->Type, rtRedox);

    dialogs.Numbers = {"1"};
    dialogs.Deletes = {true};
    editor.CmDelete(dialogs);
    ASSERT_EQ(editor.Reactions.size(), 1u);
    EXPECT_STREQ(editor.Reactions[0]->Reactants[0].Formula, "Second");
}

TEST(EditorCommands, DeleteRemovesTheLastBoxAndLeavesTheOtherTicksOnTheirRows) {
    TReactionEditor editor(Library({{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}));
    editor.RowBoxes[4] = true;
    editor.RowBoxes[2] = true;
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"2"};
    dialogs.Deletes = {true};
    editor.CmDelete(dialogs);
    EXPECT_THAT(dialogs.Log, ElementsAre("number []", "delete?", "save", "repaint"));
    EXPECT_THAT(RowQuestions(editor), ElementsAre("1", "3", "4", "5"));
    EXPECT_EQ(editor.RowBoxes, std::vector<bool>({false, false, true, false}));

    TReactionEditor only(Library({{"only", 0}}));
    dialogs.Numbers = {"1"};
    dialogs.Deletes = {true};
    only.CmDelete(dialogs);
    EXPECT_THAT(only.Reactions, IsEmpty());
    EXPECT_THAT(only.ListedReactions, IsEmpty());
    EXPECT_THAT(only.RowBoxes, IsEmpty());
    EXPECT_EQ(dialogs.SavedSizes.back(), 0u);
}

TEST(EditorCommands, NothingIsDoneWhileATypeIsHidden) {
    TReactionEditor editor(Library({{"a", 0}}));
    editor.ShowOnly({1, 1, 1, 1, 0});
    TScriptedEditorDialogs dialogs;
    editor.CmAdd(dialogs);
    editor.CmChange(dialogs);
    editor.CmDelete(dialogs);
    EXPECT_THAT(dialogs.Log, IsEmpty());
}

} // namespace
