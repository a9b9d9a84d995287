// The keys that enter a stored answer on the question editor's keyboard.
#include "editor/answer_keys.h"

#include "answer/key_entry.h"
#include "chem/notation.h"
#include "library/text_format.h"
#include "make_reaction.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The answer the keys make when pressed on a fresh keyboard, in the text notation.
std::string Entered(const std::vector<std::string>& keys) {
    TEquation answer;
    TEquationKeyboard keyboard(answer, TKeyboardVariant::QuestionEditor);
    EXPECT_TRUE(EnterKeys(keyboard, KeyboardLayout(TKeyboardDialog::QuestionEditor), keys));
    return EquationNotation(answer);
}

// Every sample answer can be entered, and the keys make exactly the stored equation.
TEST(StoredAnswerKeysTest, EverySampleAnswerIsEnteredAsStored) {
    const std::string path = KEM_DATA_DIR "/reactions.tsv";
    TImportedLibrary library = ImportLibraryText(ReadFileText(path), path);
    ASSERT_TRUE(library.Faults.empty());
    ASSERT_FALSE(library.Reactions.empty());
    for (std::size_t i = 0; i < library.Reactions.size(); ++i) {
        const TReaction& reaction = *library.Reactions[i];
        SCOPED_TRACE(path + ":" + std::to_string(library.Lines[i]));
        const std::optional<std::vector<std::string>> keys = StoredAnswerKeys(reaction);
        ASSERT_TRUE(keys);
        EXPECT_EQ(Entered(*keys), EquationNotation(EquationText(reaction)));
    }
}

struct TCase {
    const char* What;
    std::vector<TMadeSubstance> Reactants, Products;
    std::optional<std::string> Keys; // joined by spaces; none when the keyboard cannot enter it
};

TEST(StoredAnswerKeysTest, AnAnswerTheKeyboardCouldNotHaveEnteredHasNoKeys) {
    const std::vector<TCase> cases = {
        {"charges and counts",
         {{"Ca", 2}, {"PO4", -3}},
         {{"Ca3(PO4)2", 0}},
         "Ca 2+ + P O 4 3- -> Ca 3 ( P O 4 ) 2"},
        {"a first reactant in parentheses", {{"(NH4)2S", 0}}, {{"NH3", 0}}, "( N H 4 ) 2 S -> N H 3"},
        {"parentheses after a plus", {{"Cu", 2}, {"(NH4)2S", 0}}, {{"CuS", 0}}, std::nullopt},
        {"a charge with no key", {{"Mn", 7}}, {{"Mn", 2}}, std::nullopt},
        {"no such element", {{"Xx", 0}}, {{"Ag", 0}}, std::nullopt},
        {"a count of one", {{"H1", 0}}, {{"H", 0}}, std::nullopt},
        {"no reactant", {}, {{"AgCl", 0}}, std::nullopt},
        {"no product", {{"Ag", 1}}, {}, "Ag 1+ ->"},
        {"lower case first", {{"ag", 0}}, {{"Ag", 0}}, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const auto reaction = MakeReaction("q", rtMiscellaneous, c.Reactants, c.Products);
        const std::optional<std::vector<std::string>> keys = StoredAnswerKeys(*reaction);
        ASSERT_EQ(keys.has_value(), c.Keys.has_value());
        if (!keys)
            continue;
        std::string joined;
        for (const std::string& key : *keys)
            joined += (joined.empty() ? "" : " ") + key;
        EXPECT_EQ(joined, *c.Keys);
    }
}

// A stored "no reaction" is its reactants, then "&No Reaction" in place of the arrow.
TEST(StoredAnswerKeysTest, NoReactionIsEnteredAfterItsReactants) {
    const auto reaction = MakeReaction("q", "NaCl + KNO3 -> NR");
    const std::optional<std::vector<std::string>> keys = StoredAnswerKeys(*reaction);
    ASSERT_TRUE(keys);
    EXPECT_THAT(*keys, testing::ElementsAre("Na", "Cl", "+", "K", "N", "O", "3", "&No Reaction"));
    EXPECT_EQ(Entered(*keys), "NaCl + KNO3 -> NR");
}

// Slots left empty between used ones are passed over.
TEST(StoredAnswerKeysTest, EmptySlotsBetweenUsedOnesArePassedOver) {
    auto reaction =
        MakeReaction("q", rtPrecipitation, {{"Ag", 1}, {"", 0}, {"Cl", -1}}, {{"", 0}, {"AgCl", 0}});
    const std::optional<std::vector<std::string>> keys = StoredAnswerKeys(*reaction);
    ASSERT_TRUE(keys);
    EXPECT_EQ(Entered(*keys), "Ag+ + Cl- -> AgCl");
}

} // namespace
