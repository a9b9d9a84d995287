#include "editor_fixture.h"

#include "editor/reaction_form.h"
#include "library/tick_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Rows: "prec A", "prec C", "acid B"; "prec C" ticked.
TReactionEditor TickedC() {
    TReactionEditor editor(
        Library({{"prec A", rtPrecipitation}, {"acid B", rtAcidBase}, {"prec C", rtPrecipitation}}));
    editor.SetTicked(1, true);
    return editor;
}

TEdit ChangedQuestion(const TReaction& record, const char* question) {
    TEdit change(TEdit::TKind::Change, record);
    change.Changed = true;
    change.Form = FormOf(record);
    std::strcpy(change.Form.Question, question);
    change.Types = {0, 0, 0, 0, 1};
    return change;
}

// A tick stays on its reaction through every edit of the editor: the keys kept for it are those of
// the reaction as it now is, and a fresh editor over the saved library ticks it again by them.
TEST(Ticks, FollowTheirReactionThroughEditsOfItAndOfOtherRows) {
    const struct {
        const char* Name;
        std::function<void(TReactionEditor&)> Edit;
        const char* Ticked; // the question ticked afterwards
    } cases[] = {
        {"another row changed",
         [](TReactionEditor& e) {
             e.Apply(ChangedQuestion(*e.ListedReactions[0], "misc A"), e.ListedReactions[0]);
         },
         "prec C"},
        {"another row deleted",
         [](TReactionEditor& e) {
             e.Apply(TEdit(TEdit::TKind::Delete, *e.ListedReactions[0]), e.ListedReactions[0]);
         },
         "prec C"},
        {"a row added before it",
         [](TReactionEditor& e) {
             TEdit add(TEdit::TKind::Add);
             add.Form = FormOf(*e.ListedReactions[0]);
             std::strcpy(add.Form.Question, "prec D");
             add.Types = {1, 0, 0, 0, 0};
             e.Apply(add, nullptr);
         },
         "prec C"},
        {"the ticked row changed",
         [](TReactionEditor& e) {
             e.Apply(ChangedQuestion(*e.ListedReactions[1], "misc C"), e.ListedReactions[1]);
         },
         "misc C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TReactionEditor editor = TickedC();
        c.Edit(editor);
        EXPECT_THAT(TickedQuestions(editor), ElementsAre(c.Ticked));
        const std::vector<std::string> keys = editor.TickedKeys();
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0], TickKey(*editor.TickedReactions()[0]));

        TReactionEditor again(CopyOf(editor.Reactions));
        EXPECT_THAT(again.TickOnly(keys), IsEmpty());
        EXPECT_THAT(TickedQuestions(again), ElementsAre(c.Ticked));
    }
}

// Another program added, moved and changed reactions: those it left as they were are ticked again,
// however many other rows now come before them, and one of two like reactions stays one; the one it
// changed is told as ticking nothing, as is one of a type not listed.
TEST(Ticks, AnotherProgramsEditKeepsTheTicksOfTheReactionsItLeftAlone) {
    TReactionEditor before(Library({{"prec A", rtPrecipitation},
                                    {"acid B", rtAcidBase},
                                    {"prec C", rtPrecipitation},
                                    {"prec C", rtPrecipitation},
                                    {"redox D", rtRedox}}));
    before.TickAll(true);
    before.SetTicked(1, false); // one of the two "prec C"
    const std::vector<std::string> keys = before.TickedKeys();
    ASSERT_EQ(keys.size(), 4u);

    TReactionList edited = Library({{"prec new", rtPrecipitation},
                                    {"prec C", rtPrecipitation},
                                    {"redox D", rtRedox},
                                    {"acid B", rtAcidBase},
                                    {"prec C", rtPrecipitation},
                                    {"prec A", rtPrecipitation}});
    std::strcpy(edited[5]->Products[0].Formula, "AgBr"); // "prec A" has another answer now
    TReactionEditor after(std::move(edited));
    after.ShowOnly({1, 1, 0, 0, 0});
    const std::vector<std::string> unticked = after.TickOnly(keys);
    EXPECT_THAT(TickedQuestions(after), ElementsAre("prec C", "acid B"));
    EXPECT_THAT(unticked, ElementsAre(TickKey(*before.Reactions[0]), TickKey(*before.Reactions[4])));
    EXPECT_THAT(after.TickOnly({}), IsEmpty());
    EXPECT_THAT(after.TickedReactions(), IsEmpty());
}

} // namespace
