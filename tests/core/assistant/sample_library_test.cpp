// The sample library against the assistant: every stored equation can be balanced, and every
// suggestion the assistant makes is the stored answer, filed under the stored type.

#include "assistant/balance.h"
#include "assistant/suggest.h"
#include "library/text_format.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(SampleLibraryTest, EveryEquationBalancesAndEverySuggestionIsTheStoredOne) {
    std::string path = KEM_DATA_DIR "/reactions.tsv";
    TImportedLibrary library = ImportLibraryText(ReadFileText(path), path);
    ASSERT_TRUE(library.Faults.empty());
    ASSERT_EQ(library.Reactions.size(), 60u);

    struct TCount {
        int Questions = 0, Suggested = 0;
        bool operator==(const TCount&) const = default;
    };
    std::map<std::int32_t, TCount> counts;
    for (std::size_t i = 0; i < library.Reactions.size(); ++i) {
        const TReaction& reaction = *library.Reactions[i];
        std::string place = path + ":" + std::to_string(library.Lines[i]);
        TSpeciesEquation stored = SpeciesEquation(EquationText(reaction));
        EXPECT_TRUE(Balance(stored).Sound()) << place << ": " << Balance(stored).Reason;

        TCount& count = counts[reaction.Type];
        ++count.Questions;
        TDerivation derivation = Derive(reaction.QuestionText());
        EXPECT_NE(derivation.Verdict, TVerdict::NoReaction) << place;
        if (derivation.Verdict == TVerdict::Reaction) {
            ++count.Suggested;
            EXPECT_TRUE(SameSpecies(derivation.Net, stored))
                << place << ": suggested " << Notation(derivation.Net) << ", stored " << Notation(stored);
            EXPECT_EQ(derivation.Type, reaction.Type) << place;
        }
    }
    // The questions the tables cover: none of the complex ions, and of the redox reactions the
    // single displacements.
    std::map<std::int32_t, TCount> expected = {{rtPrecipitation, {14, 14}},
                                               {rtAcidBase, {14, 14}},
                                               {rtRedox, {12, 6}},
                                               {rtComplexIon, {10, 0}},
                                               {rtMiscellaneous, {10, 7}}};
    EXPECT_EQ(counts, expected);
}

} // namespace
