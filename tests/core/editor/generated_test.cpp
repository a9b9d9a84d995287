#include "assistant/generate.h"
#include "chem/notation.h"
#include "editor_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

TGenerateChoice Choice(std::vector<std::int32_t> types, std::size_t count, std::uint64_t seed) {
    TGenerateChoice choice;
    choice.Types = std::move(types);
    choice.Count = count;
    choice.Seed = seed;
    return choice;
}

// A question as a teacher might have typed it already: other spaces, other capitals.
std::string Retyped(std::string question) {
    std::erase(question, ' ');
    std::transform(question.begin(), question.end(), question.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return question;
}

// What a generated question becomes in the library: its type, question and equation.
std::string Entry(const TReaction& record) {
    return std::to_string(record.Type) + " " + record.Question + " " + EquationNotation(EquationText(record));
}
std::string Entry(const TGeneratedQuestion& made) {
    return std::to_string(made.Type) + " " + made.Question + " " + made.Equation;
}

TEST(AddGenerated, AddsTheTickedQuestionsEachUnderItsTypeInOneSaveAndKeepsTheTicks) {
    TReactionEditor editor(Library({{"p", rtPrecipitation}, {"r", rtRedox}}));
    editor.SetTicked(1, true);
    TScriptedEditorDialogs dialogs;
    const TGenerateChoice choice = Choice({rtPrecipitation, rtRedox, rtMiscellaneous}, 8, 41);
    dialogs.GenerateChoices = {choice};
    dialogs.Unticked = {std::vector<std::size_t>{1, 6}};
    editor.CmAddGenerated(dialogs, 7);
    EXPECT_TRUE(dialogs.Done());
    EXPECT_THAT(dialogs.Log,
                ElementsAre("generate 0 1 2 4 count 10 seed 7",
                            "offer 8 [Untick any question you do not want; the ticked ones are added to the "
                            "library.]",
                            "repaint", "save"));
    EXPECT_EQ(dialogs.SavedSizes, std::vector<std::size_t>{8});

    std::vector<std::string> expected;
    const std::vector<TGeneratedQuestion> made = GenerateQuestions(choice.Types, choice.Count, choice.Seed);
    for (std::size_t i = 0; i < made.size(); ++i)
        if (i != 1 && i != 6)
            expected.push_back(Entry(made[i]));
    std::vector<std::string> added;
    for (std::size_t i = 2; i < editor.Reactions.size(); ++i)
        added.push_back(Entry(*editor.Reactions[i]));
    EXPECT_THAT(added, ElementsAreArray(expected));
    // The tick stays on r, wherever its row went; the questions added come unticked.
    EXPECT_THAT(TickedQuestions(editor), ElementsAre("r"));

    // The dialog opens on the last choice, with the new fresh seed.
    dialogs.Log.clear();
    dialogs.GenerateChoices = {std::nullopt};
    editor.CmAddGenerated(dialogs, 12);
    EXPECT_THAT(dialogs.Log, ElementsAre("generate 0 2 4 count 8 seed 12"));
}

TEST(AddGenerated, ANoReactionQuestionIsAddedWithItsReactantsAndNoReactionAsItsAnswer) {
    TReactionEditor editor(Library({}));
    TScriptedEditorDialogs dialogs;
    dialogs.GenerateChoices = {Choice({NoReactionKind}, 2, 1)};
    dialogs.Unticked = {std::vector<std::size_t>{}};
    editor.CmAddGenerated(dialogs, 0);
    EXPECT_TRUE(dialogs.Done());
    ASSERT_EQ(editor.Reactions.size(), 2u);
    for (const auto& record : editor.Reactions) {
        EXPECT_TRUE(IsNoReaction(*record)) << record->Question;
        EXPECT_EQ(record->Type, rtPrecipitation);
        EXPECT_NE(record->Reactants[1].Formula[0], '\0');
    }
}

TEST(AddGenerated, AQuestionTheLibraryHasIsLeftOutAndCounted) {
    const TGenerateChoice choice = Choice({rtAcidBase}, 5, 3);
    const std::vector<TGeneratedQuestion> made = GenerateQuestions(choice.Types, choice.Count, choice.Seed);
    ASSERT_EQ(made.size(), 5u);
    TReactionList list = Library({{"other", rtAcidBase}});
    list.push_back(MakeReaction(Retyped(made[3].Question), rtRedox));
    list.push_back(MakeReaction(made[0].Question, rtAcidBase));
    TReactionEditor editor(std::move(list));

    const TGeneratedOffer offer = OfferGenerated(editor.Reactions, choice);
    EXPECT_EQ(offer.LeftOut, 2u);
    std::vector<std::string> offered;
    for (const TReaction& record : offer.Reactions)
        offered.push_back(Entry(record));
    EXPECT_THAT(offered, ElementsAre(Entry(made[1]), Entry(made[2]), Entry(made[4])));

    // With every question drawn already there, nothing is offered and nothing saved.
    TScriptedEditorDialogs dialogs;
    dialogs.GenerateChoices = {Choice({rtAcidBase}, 1, 3)};
    editor.CmAddGenerated(dialogs, 0);
    EXPECT_THAT(dialogs.Log, ElementsAre("generate 0 1 2 4 count 10 seed 0",
                                         "Information: The question made is already in the library; "
                                         "nothing was added."));
    EXPECT_THAT(dialogs.SavedSizes, IsEmpty());
}

TEST(AddGenerated, CancelOrNothingTickedChangesAndSavesNothing) {
    TReactionEditor editor(Library({{"a", rtPrecipitation}}));
    TScriptedEditorDialogs dialogs;
    const TGenerateChoice choice = Choice({rtRedox}, 3, 9);
    dialogs.GenerateChoices = {std::nullopt, choice, choice};
    dialogs.Unticked = {std::nullopt, std::vector<std::size_t>{0, 1, 2}};
    for (int i = 0; i < 3; ++i)
        editor.CmAddGenerated(dialogs, 1);
    EXPECT_TRUE(dialogs.Done());
    EXPECT_THAT(dialogs.SavedSizes, IsEmpty());
    EXPECT_THAT(LibraryQuestions(editor), ElementsAre("a"));
    // While a type is hidden the row numbers do not cover the library: no dialog opens.
    dialogs.Log.clear();
    editor.ShowOnly({1, 0, 0, 0, 0});
    editor.CmAddGenerated(dialogs, 1);
    EXPECT_THAT(dialogs.Log, IsEmpty());
}

TEST(AddGenerated, AReloadOfAFileChangedBehindItAddsEveryKeptQuestionAgain) {
    TReactionEditor editor(Library({{"a", rtPrecipitation}}));
    TScriptedEditorDialogs dialogs;
    dialogs.GenerateChoices = {Choice({rtPrecipitation}, 3, 5)};
    dialogs.Unticked = {std::vector<std::size_t>{}};
    dialogs.Unchanged = {false};
    dialogs.ReloadOrOverwrite = {TChangedOnDisk::Reload};
    dialogs.OnDisk.push_back(Library({{"a", rtPrecipitation}, {"b", rtPrecipitation}}));
    editor.CmAddGenerated(dialogs, 1);
    EXPECT_TRUE(dialogs.Done());
    EXPECT_EQ(dialogs.SavedSizes, std::vector<std::size_t>{5});
    EXPECT_EQ(LibraryQuestions(editor).size(), 5u);
    EXPECT_EQ(LibraryQuestions(editor)[1], "b");
}

TEST(AddGenerated, TheOfferSaysHowManyWereLeftOut) {
    TReaction one("AgNO3(aq) + NaCl(aq) ->", rtPrecipitation);
    const struct {
        std::size_t Offered, LeftOut;
        const char* Text;
    } cases[] = {
        {1, 0, "Untick any question you do not want; the ticked ones are added to the library."},
        {1, 1,
         "Untick any question you do not want; the ticked ones are added to the library. 1 question already "
         "in the library was left out."},
        {2, 3,
         "Untick any question you do not want; the ticked ones are added to the library. 3 questions already "
         "in the library were left out."},
        {0, 1, "The question made is already in the library; nothing was added."},
        {0, 4, "All 4 questions made are already in the library; nothing was added."},
        {0, 0, "The assistant made no question of these types."},
    };
    for (const auto& c : cases) {
        TGeneratedOffer offer;
        offer.Reactions.assign(c.Offered, one);
        offer.LeftOut = c.LeftOut;
        EXPECT_EQ(OfferText(offer), c.Text) << c.Offered << " " << c.LeftOut;
    }
}

TEST(AddGenerated, ASeedIsDigitsAloneUpToTheLargest64BitNumber) {
    const struct {
        const char* Text;
        std::optional<std::uint64_t> Seed;
    } cases[] = {
        {"0", 0},
        {"004213", 4213},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"12 ", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeedFromText(c.Text), c.Seed) << c.Text;
}

} // namespace
