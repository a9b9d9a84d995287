// The sample library against the assistant: every stored equation can be balanced, and every
// suggestion the assistant makes is the stored answer.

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
        if (std::optional<TSuggestion> suggestion = Suggest(reaction.Question)) {
            ++count.Suggested;
            EXPECT_TRUE(SameSpecies(suggestion->Net, stored))
                << place << ": suggested " << Notation(suggestion->Net) << ", stored " << Notation(stored);
        }
    }
    // The questions the tables cover: none of the complex ions, and of the redox reactions the
    // single displacements.
    std::map<std::int32_t, TCount> expected = {{rtPrecipitation, {14, 14}},
                                               {rtAcidBase, {14, 14}},
                                               {rtRedox, {12, 6}},
                                               {rtComplexIon, {10, 0}},
                                               {rtMiscellaneous, {10, 6}}};
    EXPECT_EQ(counts, expected);
}

} // namespace
