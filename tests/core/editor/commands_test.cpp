#include "chem/notation.h"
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
                            Warning, "number [-2]", Warning, "number [4]", "delete? [c]"));
    EXPECT_EQ(editor.Reactions.size(), 3u);
    // Cancel after a warning ends the command.
    dialogs.Log.clear();
    dialogs.Numbers = {"7", std::nullopt};
    editor.CmChange(dialogs);
    EXPECT_THAT(dialogs.Log, ElementsAre("number []", Warning, "number [7]"));
    EXPECT_TRUE(dialogs.Done());
}

TEST(EditorCommands, AddAppendsTheRecordLastInTheFileAndLastInItsGroup) {
    TReactionEditor editor(Library({{"prec", rtPrecipitation}, {"misc", rtMiscellaneous}}));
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

    // Another type: the row joins that group.
    dialogs.Log.clear();
    dialogs.Entries = {TScriptedEditorDialogs::TEntry{"new prec", "Ag 1+ + Cl 1- -> Ag Cl"}};
    dialogs.Types = {rtPrecipitation};
    editor.CmAdd(dialogs);
    EXPECT_THAT(RowQuestions(editor), ElementsAre("prec", "new prec", "misc", "new"));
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
    dialogs.ChangeAll = {TChangeScope::Cancel, TChangeScope::Everything, TChangeScope::Everything};
    dialogs.Entries.push_back(std::nullopt); // Yes, then Cancel in the editor
    dialogs.Entries.push_back(
        TScriptedEditorDialogs::TEntry{"y", "Restart H -> H"}); // Yes, OK, Cancel in the type dialog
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
    EXPECT_THAT(dialogs.Log, testing::Contains("editor [a] Ag 1+ -> Ag Cl"));
    EXPECT_EQ(std::count_if(dialogs.Log.begin(), dialogs.Log.end(),
                            [](const std::string& line) { return line.starts_with("type"); }),
              2);
}

TEST(EditorCommands, ChangeNoWithAnotherTypeMovesTheRowAndKeepsTheRecordAsItWas) {
    TReactionList list = Library({{"p1", rtPrecipitation}, {"p2", rtPrecipitation}, {"r1", rtRedox}});
    list.insert(list.begin(),
                MakeReaction("sulfate", rtPrecipitation, {{"SO4", -2}, {"Ba", 1}}, {{"BaSO4", 0}}));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"1"};
    dialogs.ChangeAll = {TChangeScope::TypeOnly};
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
}

// The type alone changed, a "no reaction" stays one.
TEST(EditorCommands, ChangeNoKeepsANoReactionAnswer) {
    TReactionList list;
    list.push_back(MakeReaction("Cu(s) + ZnSO4(aq) ->", "Cu + Zn^2+ -> NR"));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"1"};
    dialogs.ChangeAll = {TChangeScope::TypeOnly};
    dialogs.Types = {rtRedox};
    editor.CmChange(dialogs);
    EXPECT_EQ(editor.Reactions[0]->Type, rtRedox);
    EXPECT_TRUE(IsNoReaction(*editor.Reactions[0]));
    EXPECT_EQ(editor.Reactions[0]->Reactants[1].Charge, 2);
}

TEST(EditorCommands, ChangeYesRewritesQuestionAndEverySlotFromTheNewAnswer) {
    TReactionList list;
    list.push_back(MakeReaction("old", rtAcidBase, {{"A", 1}, {"B", -1}, {"C", 2}}, {{"D", 0}, {"E", 0}}));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"1"};
    dialogs.ChangeAll = {TChangeScope::Everything};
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

// Change, Yes starts the editor from the stored answer, so a corrected question keeps it; Restart
// still empties it. A row chosen with the mouse goes straight to the question.
TEST(EditorCommands, ChangeYesStartsFromTheStoredAnswer) {
    TReactionList list;
    list.push_back(MakeReaction("AgNO3 + NaCl", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}));
    list.push_back(MakeReaction("BaCl2 + Na2SO4", rtPrecipitation, {{"Ba", 2}, {"SO4", -2}}, {{"BaSO4", 0}}));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.ChangeAll = {TChangeScope::Everything, TChangeScope::Everything};
    dialogs.Entries = {
        TScriptedEditorDialogs::TEntry{"AgNO3(aq) + NaCl(aq)", ""},
        TScriptedEditorDialogs::TEntry{"BaCl2 + K2SO4", "Restart Ba 2+ + S O 4 2- -> Ba S O 4"}};
    dialogs.Types = {-1, -1};
    editor.ChangeRow(dialogs, 0);
    editor.ChangeRow(dialogs, 1);
    EXPECT_THAT(dialogs.Log, ElementsAre("change all?", "editor [AgNO3 + NaCl] Ag 1+ + Cl 1- -> Ag Cl",
                                         "type 10000 [AgNO3 + NaCl]", "repaint", "save", "change all?",
                                         "editor [BaCl2 + Na2SO4] Ba 2+ + S O 4 2- -> Ba S O 4",
                                         "type 10000 [BaCl2 + Na2SO4]", "repaint", "save"));
    EXPECT_TRUE(dialogs.Done());
    const TReaction& first = *editor.Reactions[0];
    EXPECT_STREQ(first.Question, "AgNO3(aq) + NaCl(aq)");
    EXPECT_EQ(EquationNotation(EquationText(first)), "Ag+ + Cl- -> AgCl");
    EXPECT_EQ(EquationNotation(EquationText(*editor.Reactions[1])), "Ba^2+ + SO4^2- -> BaSO4");
}

// Two reactions with one question: each row's edit acts on the record that row shows.
TEST(EditorCommands, ChangeAndDeleteActOnTheChosenRowsRecordWhenQuestionsRepeat) {
    TReactionList list;
    list.push_back(MakeReaction("same", rtPrecipitation, {{"First", 0}}, {{"X", 0}}));
    list.push_back(MakeReaction("same", rtPrecipitation, {{"Second", 0}}, {{"X", 0}}));
    TReactionEditor editor(std::move(list));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"2"};
    dialogs.ChangeAll = {TChangeScope::TypeOnly};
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

TEST(EditorCommands, DeleteAsksWithTheQuestionAndRemovesTheRowsRecord) {
    TReactionEditor editor(Library({{"1", 0}, {"2", 0}, {"3", 0}}));
    TScriptedEditorDialogs dialogs;
    dialogs.Numbers = {"2"};
    dialogs.Deletes = {true};
    editor.CmDelete(dialogs);
    EXPECT_THAT(dialogs.Log, ElementsAre("number []", "delete? [2]", "repaint", "save"));
    EXPECT_THAT(RowQuestions(editor), ElementsAre("1", "3"));

    TReactionEditor only(Library({{"only", 0}}));
    dialogs.Numbers = {"1"};
    dialogs.Deletes = {true};
    only.CmDelete(dialogs);
    EXPECT_THAT(only.Reactions, IsEmpty());
    EXPECT_THAT(only.ListedReactions, IsEmpty());
    EXPECT_EQ(dialogs.SavedSizes.back(), 0u);
}

// Rows: 1 "p1", 2 "p2", 3 "r1", 4 "r2", 5 "m1" (precipitation, redox, miscellaneous). Whatever an
// edit does to the rows, exactly the reactions that were ticked are ticked after it, and the
// quiz prints those.
TEST(EditorCommands, TicksStayWithTheirReactionsThroughAddChangeAndDelete) {
    using TEntry = TScriptedEditorDialogs::TEntry;
    struct TCase {
        const char* Name;
        std::vector<std::size_t> Ticked; // rows, from 0
        void (*Script)(TScriptedEditorDialogs&);
        void (TReactionEditor::*Command)(TEditorDialogs&);
        std::vector<std::string> After;
    } cases[] = {
        {"add above the ticked rows",
         {2, 4},
         [](TScriptedEditorDialogs& d) {
             d.Entries = {TEntry{"p3", "Ag -> Ag"}};
             d.Types = {rtPrecipitation};
         },
         &TReactionEditor::CmAdd,
         {"r1", "m1"}},
        {"add below them",
         {0},
         [](TScriptedEditorDialogs& d) {
             d.Entries = {TEntry{"m2", "Ag -> Ag"}};
             d.Types = {-1};
         },
         &TReactionEditor::CmAdd,
         {"p1"}},
        {"change the type of a ticked row, which moves",
         {0, 3},
         [](TScriptedEditorDialogs& d) {
             d.Numbers = {"1"};
             d.ChangeAll = {TChangeScope::TypeOnly};
             d.Types = {rtMiscellaneous};
         },
         &TReactionEditor::CmChange,
         {"r2", "p1"}},
        {"change an unticked row's type, moving it above a ticked one",
         {2},
         [](TScriptedEditorDialogs& d) {
             d.Numbers = {"5"};
             d.ChangeAll = {TChangeScope::TypeOnly};
             d.Types = {rtPrecipitation};
         },
         &TReactionEditor::CmChange,
         {"r1"}},
        {"rewrite a ticked row",
         {1},
         [](TScriptedEditorDialogs& d) {
             d.Numbers = {"2"};
             d.ChangeAll = {TChangeScope::Everything};
             d.Entries = {TEntry{"p2 new", "Restart Ag -> Ag"}};
             d.Types = {-1};
         },
         &TReactionEditor::CmChange,
         {"p2 new"}},
        {"delete a row above the ticked ones",
         {1, 4},
         [](TScriptedEditorDialogs& d) {
             d.Numbers = {"1"};
             d.Deletes = {true};
         },
         &TReactionEditor::CmDelete,
         {"p2", "m1"}},
        {"delete a ticked row",
         {1, 2},
         [](TScriptedEditorDialogs& d) {
             d.Numbers = {"2"};
             d.Deletes = {true};
         },
         &TReactionEditor::CmDelete,
         {"r1"}},
        {"delete the last row",
         {4, 2},
         [](TScriptedEditorDialogs& d) {
             d.Numbers = {"4"};
             d.Deletes = {true};
         },
         &TReactionEditor::CmDelete,
         {"r1", "m1"}},
    };
    for (const TCase& c : cases) {
        TReactionEditor editor(Library({{"p1", rtPrecipitation},
                                        {"r1", rtRedox},
                                        {"m1", rtMiscellaneous},
                                        {"p2", rtPrecipitation},
                                        {"r2", rtRedox}}));
        ASSERT_THAT(RowQuestions(editor), ElementsAre("p1", "p2", "r1", "r2", "m1"));
        for (std::size_t row : c.Ticked)
            editor.SetTicked(row, true);
        TScriptedEditorDialogs dialogs;
        c.Script(dialogs);
        (editor.*c.Command)(dialogs);
        EXPECT_TRUE(dialogs.Done()) << c.Name;
        EXPECT_EQ(dialogs.SavedSizes.size(), 1u) << c.Name;
        // In row order.
        EXPECT_EQ(TickedQuestions(editor), c.After) << c.Name;
    }
}

// Another program wrote the file since it was loaded: the teacher's last command is made again on
// the file as it now is, or the file is overwritten, or nothing is saved yet; nothing is lost.
TEST(EditorCommands, AFileChangedBehindTheEditorIsReloadedOrOverwrittenAsTheTeacherChooses) {
    const auto script = [](TScriptedEditorDialogs& d, std::vector<bool> unchanged,
                           std::vector<TChangedOnDisk> choices) {
        d.Unchanged.assign(unchanged.begin(), unchanged.end());
        d.ReloadOrOverwrite.assign(choices.begin(), choices.end());
    };
    const auto theirs = [] {
        return Library({{"p1", rtPrecipitation}, {"r1", rtRedox}, {"theirs", rtRedox}});
    };
    {
        // Add, Reload: their reaction and ours.
        TReactionEditor editor(Library({{"p1", rtPrecipitation}, {"r1", rtRedox}}));
        editor.SetTicked(1, true);
        TScriptedEditorDialogs d;
        script(d, {false, true}, {TChangedOnDisk::Reload});
        d.OnDisk.push_back(theirs());
        d.Entries = {TScriptedEditorDialogs::TEntry{"ours", "Ag -> Ag"}};
        d.Types = {-1};
        editor.CmAdd(d);
        EXPECT_THAT(d.Log, ElementsAre("editor []", "type 00001 [ours]", "repaint", "reload or overwrite?",
                                       "reload", "repaint", "save"));
        EXPECT_THAT(LibraryQuestions(editor), ElementsAre("p1", "r1", "theirs", "ours"));
        EXPECT_THAT(TickedQuestions(editor), ElementsAre("r1"));
        EXPECT_TRUE(d.Done());
    }
    {
        // Change, Reload, and the file changed again meanwhile: asked again, then overwritten.
        TReactionEditor editor(Library({{"p1", rtPrecipitation}, {"r1", rtRedox}}));
        editor.SetTicked(1, true);
        TScriptedEditorDialogs d;
        script(d, {false, false}, {TChangedOnDisk::Reload, TChangedOnDisk::Overwrite});
        d.OnDisk.push_back(theirs());
        d.Numbers = {"2"};
        d.ChangeAll = {TChangeScope::TypeOnly};
        d.Types = {rtMiscellaneous};
        editor.CmChange(d);
        EXPECT_THAT(LibraryQuestions(editor), ElementsAre("p1", "r1", "theirs"));
        EXPECT_EQ(editor.Reactions[1]->Type, rtMiscellaneous);
        EXPECT_THAT(TickedQuestions(editor), ElementsAre("r1"));
        EXPECT_EQ(d.SavedSizes, std::vector<std::size_t>({3}));
        EXPECT_TRUE(d.Done());
    }
    {
        // Delete, Overwrite: the file is written from the list as it stands.
        TReactionEditor editor(Library({{"p1", rtPrecipitation}, {"r1", rtRedox}}));
        TScriptedEditorDialogs d;
        script(d, {false}, {TChangedOnDisk::Overwrite});
        d.Numbers = {"1"};
        d.Deletes = {true};
        editor.CmDelete(d);
        EXPECT_THAT(LibraryQuestions(editor), ElementsAre("r1"));
        EXPECT_EQ(d.SavedSizes, std::vector<std::size_t>({1}));
        EXPECT_TRUE(d.Done());

        // Cancel: nothing is saved; the change stays in the list, and the next save asks again.
        script(d, {false}, {TChangedOnDisk::Cancel});
        d.Numbers = {"1"};
        d.Deletes = {true};
        editor.CmDelete(d);
        EXPECT_THAT(LibraryQuestions(editor), IsEmpty());
        EXPECT_EQ(d.SavedSizes.size(), 1u);
        EXPECT_TRUE(d.Done());
    }
    {
        // The other program deleted the reaction being changed: said so, the file as it is shown.
        TReactionEditor editor(Library({{"p1", rtPrecipitation}, {"gone", rtRedox}}));
        TScriptedEditorDialogs d;
        script(d, {false}, {TChangedOnDisk::Reload});
        d.OnDisk.push_back(theirs());
        d.Numbers = {"2"};
        d.Deletes = {true};
        editor.CmDelete(d);
        EXPECT_THAT(d.Log, testing::Contains(std::string("Warning: ") + GoneOnReloadText + "\nDelete: gone"));
        EXPECT_THAT(LibraryQuestions(editor), ElementsAre("p1", "r1", "theirs"));
        EXPECT_THAT(d.SavedSizes, IsEmpty());
        EXPECT_TRUE(d.Done());
    }
}

// Changes met by the question and cancelled stay unsaved: a later Reload makes each again on the
// file as it now is, in order, and names those whose reaction the other program took away.
TEST(EditorCommands, EveryUnsavedChangeIsMadeAgainOnAReloadInOrder) {
    TReactionEditor editor(Library({{"p1", rtPrecipitation}, {"r1", rtRedox}}));
    TScriptedEditorDialogs d;
    d.Unchanged = {false, false, false, false, true};
    d.ReloadOrOverwrite = {TChangedOnDisk::Cancel, TChangedOnDisk::Cancel, TChangedOnDisk::Cancel,
                           TChangedOnDisk::Reload};
    d.Entries = {TScriptedEditorDialogs::TEntry{"ours", "Ag -> Ag"}};
    d.Types = {-1, rtMiscellaneous, rtAcidBase};
    editor.CmAdd(d);
    // r1 becomes miscellaneous, then acid-base: the second change is made on the first.
    d.Numbers = {"2", "2"};
    d.ChangeAll = {TChangeScope::TypeOnly, TChangeScope::TypeOnly};
    editor.CmChange(d);
    editor.CmChange(d);
    ASSERT_THAT(d.SavedSizes, IsEmpty());
    // The other program deleted p1 and added its own.
    d.OnDisk.push_back(Library({{"r1", rtRedox}, {"theirs", rtRedox}}));
    d.Numbers = {"1"};
    d.Deletes = {true};
    editor.CmDelete(d);
    EXPECT_THAT(d.Log, testing::Contains(std::string("Warning: ") + GoneOnReloadText + "\nDelete: p1"));
    EXPECT_THAT(LibraryQuestions(editor), ElementsAre("r1", "theirs", "ours"));
    EXPECT_EQ(editor.Reactions[0]->Type, rtAcidBase);
    EXPECT_EQ(d.SavedSizes, std::vector<std::size_t>({3}));
    EXPECT_TRUE(d.Done());

    // Once saved, a change is not made again.
    d.Unchanged = {false, true};
    d.ReloadOrOverwrite = {TChangedOnDisk::Reload};
    d.OnDisk.push_back(Library({{"r1", rtAcidBase}, {"theirs", rtRedox}, {"ours", rtMiscellaneous}}));
    d.Entries = {TScriptedEditorDialogs::TEntry{"more", "Ag -> Ag"}};
    d.Types = {-1};
    editor.CmAdd(d);
    EXPECT_THAT(LibraryQuestions(editor), ElementsAre("r1", "theirs", "ours", "more"));
    EXPECT_TRUE(d.Done());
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

// A question another reaction has, compared without spaces and case, is saved only on Yes.
TEST(EditorCommands, ARepeatedQuestionIsSavedOnlyOnYes) {
    const std::string ask = "repeat? [Reaction 2 already has this question:\nHF + KOH\nSave it anyway?]";
    struct TCase {
        const char* Name;
        bool Change; // Change row 1 (question "a") rather than Add
        const char* Typed;
        std::deque<bool> Repeats;
        bool Asked, Saved;
    } cases[] = {
        {"add, other case and spaces, Yes", false, "hf+KOH", {true}, true, true},
        {"add, No", false, "HF + KOH", {false}, true, false},
        {"add, a new question", false, "HF + NaOH", {}, false, true},
        {"change to another's question, No", true, "HF+KOH", {false}, true, false},
        {"change to another's question, Yes", true, "HF+KOH", {true}, true, true},
        {"change keeping its own question", true, "A", {}, false, true},
    };
    for (const TCase& c : cases) {
        TReactionEditor editor(Library({{"a", rtAcidBase}, {"HF + KOH", rtAcidBase}}));
        TScriptedEditorDialogs dialogs;
        if (c.Change) {
            dialogs.Numbers = {"1"};
            dialogs.ChangeAll = {TChangeScope::Everything};
        }
        dialogs.Entries = {TScriptedEditorDialogs::TEntry{c.Typed, "Restart H -> H"}};
        dialogs.Repeats = c.Repeats;
        if (c.Saved)
            dialogs.Types = {-1};
        c.Change ? editor.CmChange(dialogs) : editor.CmAdd(dialogs);
        EXPECT_TRUE(dialogs.Done()) << c.Name;
        EXPECT_EQ(std::find(dialogs.Log.begin(), dialogs.Log.end(), ask) != dialogs.Log.end(), c.Asked)
            << c.Name;
        EXPECT_EQ(dialogs.SavedSizes.size(), c.Saved ? 1u : 0u) << c.Name;
    }
}

} // namespace
