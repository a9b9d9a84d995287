#include "library/tick_file.h"

#include "make_reaction.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string Silver = "precipitation\tAgNO3(aq) + NaCl(aq) ->\tAg+ + Cl- -> AgCl";
const std::string Water = "acid-base\tHCl + NaOH\tH+ + OH- -> H2O";

TEST(TickFile, KnowsAReactionByItsTypeQuestionAndEquationAsExportWritesThem) {
    const auto silver =
        MakeReaction("AgNO3(aq) + NaCl(aq) ->", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}});
    EXPECT_EQ(TickKey(*silver), Silver);
    // Other spellings of the same reaction, as a hand may write them, are the same key.
    const TTicksRead read = ParseTicks("Precipitation\tAgNO3(aq) + NaCl(aq) ->\tAg^+ + Cl^1- → AgCl\n", "t");
    EXPECT_THAT(read.Faults, IsEmpty());
    EXPECT_THAT(read.Ticks.Ticked, ElementsAre(Silver));
    EXPECT_EQ(TickFilePath("/school/chem/kemtutor.rxn"), "/school/chem/kemtutor.ticks");
    EXPECT_EQ(TickFilePath("kemtutor.rxn"), "kemtutor.ticks");
}

// The ticked reactions and each named set, a reaction given twice kept twice, read back as
// written; a set saved under a name it has already replaces it.
TEST(TickFile, WritesTheTicksAndTheNamedSetsAndReadsThemBack) {
    TTempFolder folder;
    const std::string path = folder.File(TickFileName);
    EXPECT_EQ(ReadTickFile(path).Ticks, TTicks{}) << "a missing file holds no ticks";
    TTicks written;
    std::string kept;
    ASSERT_TRUE(UpdateTickFile(
                    path,
                    [](TTicks& ticks) {
                        ticks.Ticked = {Silver, Water, Water};
                        ticks.SaveSet("Week 3 [lab]", {Water});
                        ticks.SaveSet("Quiz 1", {Silver});
                        ticks.SaveSet("Week 3 [lab]", {Silver, Water});
                    },
                    written, kept)
                    .Sound);
    EXPECT_EQ(kept, "");
    ASSERT_EQ(written.Sets.size(), 2u);
    EXPECT_EQ(written.Set("Week 3 [lab]")->Keys, (std::vector<std::string>{Silver, Water}));
    EXPECT_EQ(written.Set("Quiz"), nullptr);
    EXPECT_EQ(ReadFileText(path), std::string(TickFileHeader) + "\n" + Silver + "\n" + Water + "\n" + Water +
                                      "\n[Week 3 [lab]]\n" + Silver + "\n" + Water + "\n[Quiz 1]\n" + Silver +
                                      "\n");
    const TTicksRead read = ReadTickFile(path);
    EXPECT_EQ(read.Ticks, written);
    EXPECT_EQ(read.Unreadable, "");
    EXPECT_THAT(read.Faults, IsEmpty());
}

// An update is made on the file as it stands, not on what this program last read: a set another
// copy of the program saved meanwhile is kept.
TEST(TickFile, AnUpdateKeepsWhatAnotherProgramWroteSince) {
    TTempFolder folder;
    const std::string path = folder.File(TickFileName);
    TTicks mine;
    std::string kept;
    ASSERT_TRUE(UpdateTickFile(
                    path, [](TTicks& ticks) { ticks.Ticked = {Silver}; }, mine, kept)
                    .Sound);
    TTicks theirs;
    ASSERT_TRUE(UpdateTickFile(
                    path, [](TTicks& ticks) { ticks.SaveSet("Quiz 1", {Water}); }, theirs, kept)
                    .Sound);
    ASSERT_TRUE(UpdateTickFile(
                    path, [](TTicks& ticks) { ticks.Ticked = {Water}; }, mine, kept)
                    .Sound);
    EXPECT_THAT(mine.Ticked, ElementsAre(Water));
    ASSERT_NE(mine.Set("Quiz 1"), nullptr);
    EXPECT_EQ(ReadTickFile(path).Ticks, mine);
}

// A damaged file gives what is sound and names each line left out; the first write keeps the file
// as it was found, and the next keeps nothing more.
TEST(TickFile, ADamagedFileGivesWhatIsSoundAndIsKeptBeforeItIsReplaced) {
    TTempFolder folder;
    const std::string path = folder.File(TickFileName);
    const std::string damaged = "\xEF\xBB\xBF" + Silver + "\r\n" +
                                "precipitation\tAg + Cl\n" +       // 2: a field short
                                "[Quiz 1]\n" + Water + "\n" +      // 3, 4
                                "redox\tFe + Cu2+\tFe3+ -> Cu\n" + // 5: ambiguous
                                "[  ]\n" + Silver + "\n" +         // 6: a set without a name, with it 7
                                "[Quiz 2]\n" + std::string("acid-base\tA\0B\tH+ -> H", 17) + "\n" + Silver;
    WriteFileText(path, damaged);
    const TTicksRead read = ReadTickFile(path);
    EXPECT_THAT(read.Ticks.Ticked, ElementsAre(Silver));
    ASSERT_EQ(read.Ticks.Sets.size(), 2u);
    EXPECT_THAT(read.Ticks.Set("Quiz 1")->Keys, ElementsAre(Water));
    EXPECT_THAT(read.Ticks.Set("Quiz 2")->Keys, ElementsAre(Silver));
    ASSERT_EQ(read.Faults.size(), 4u);
    EXPECT_THAT(read.Faults[0], testing::StartsWith("kemtutor.ticks:2: expected 3 TAB-separated fields"));
    EXPECT_THAT(read.Faults[1], testing::StartsWith("kemtutor.ticks:5: "));
    EXPECT_EQ(read.Faults[2], "kemtutor.ticks:6: a set needs a name");
    EXPECT_EQ(read.Faults[3], "kemtutor.ticks:9: the line holds a NUL byte");

    TTicks written;
    std::string kept;
    const auto untick = [](TTicks& ticks) { ticks.Ticked.clear(); };
    ASSERT_TRUE(UpdateTickFile(path, untick, written, kept).Sound);
    EXPECT_EQ(kept, path + ".damaged");
    EXPECT_EQ(ReadFileText(kept), damaged);
    EXPECT_EQ(written.Sets, read.Ticks.Sets);
    EXPECT_EQ(ReadTickFile(path).Ticks, written);
    ASSERT_TRUE(UpdateTickFile(path, untick, written, kept).Sound);
    EXPECT_EQ(kept, "");
    // The file, its copy and the lock file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 3);
}

// A file of junk lines, however many, names only the first faults and counts the rest: a 60 MB
// file of them once took all the memory there was.
TEST(TickFile, AFileOfJunkLinesNamesTheFirstFaultsAndCountsTheRest) {
    std::string text = Silver + "\n";
    for (int i = 0; i < 100'000; ++i)
        text += "x\n";
    const TTicksRead read = ParseTicks(text, "kemtutor.ticks");
    EXPECT_THAT(read.Ticks.Ticked, ElementsAre(Silver));
    ASSERT_EQ(read.Faults.size(), MaxTickFaults);
    EXPECT_THAT(read.Faults.front(), testing::StartsWith("kemtutor.ticks:2: "));
    EXPECT_THAT(read.Faults.back(), testing::StartsWith("kemtutor.ticks:11: "));
    EXPECT_EQ(read.MoreFaults, 100'000 - MaxTickFaults);
}

// Something in the file's place that cannot be read is said with its reason and never written over.
TEST(TickFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    TTempFolder folder;
    const std::string path = folder.File(TickFileName);
    std::filesystem::create_directory(path);
    EXPECT_EQ(ReadTickFile(path).Unreadable, "cannot open " + path + ": Is a directory");
    TTicks written;
    std::string kept;
    const TWriteOutcome outcome = UpdateTickFile(
        path, [](TTicks& ticks) { ticks.Ticked = {Silver}; }, written, kept);
    EXPECT_FALSE(outcome.Sound);
    EXPECT_EQ(outcome.Reason, "cannot open " + path + ": Is a directory; it is not written over");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(written, TTicks{});
}

} // namespace
