// kemtutor-rxn generate: lines that import, the same for the same seed, each suggested back to
// its own equation; counts and types it cannot make are told.

#include "tool_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class GenerateCommandTest : public testing::Test {
protected:
    TTempFolder Folder;

    TToolRun Run(const std::string& arguments) { return RunTool(Folder, arguments); }
    std::string Quoted(std::string_view name) { return "'" + Folder.File(name) + "'"; }
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

TEST_F(GenerateCommandTest, ASeedGivesTheSameLinesThatImportAndSuggestBackToTheirEquation) {
    TToolRun run = Run("generate --type redox --type redox --count 40 --seed 9");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(Run("generate --type redox --type redox --count 40 --seed 9").Out, run.Out);
    EXPECT_NE(Run("generate --type redox --type redox --count 40 --seed 10").Out, run.Out);

    WriteFileText(Folder.File("generated.tsv"), run.Out);
    EXPECT_EQ(Run("import " + Quoted("generated.tsv") + " " + Quoted("generated.rxn")).Exit, 0);
    std::istringstream lines(run.Out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 3u) << line;
        EXPECT_EQ(fields[0], "redox") << line;
        EXPECT_EQ(Run("suggest '" + fields[1] + "'").Out, fields[2] + "\n") << line;
    }
    EXPECT_EQ(count, 40);
    // Ten unless told. (Each run makes the pools of the types asked, the redox ones the fastest,
    // as a sanitizer build must too within the run's time.)
    TToolRun plain = Run("generate --type redox");
    EXPECT_EQ(plain.Exit, 0);
    EXPECT_EQ(std::count(plain.Out.begin(), plain.Out.end(), '\n'), 10);
}

// "none" makes the questions where nothing reacts, filed as precipitation; each imports and is
// suggested back to no reaction.
TEST_F(GenerateCommandTest, NoneMakesNoReactionQuestionsThatImportAndSuggestBackToNoReaction) {
    TToolRun run = Run("generate --type none --count 15 --seed 4");
    ASSERT_EQ(run.Exit, 0) << run.Err;
    WriteFileText(Folder.File("none.tsv"), run.Out);
    EXPECT_EQ(Run("import " + Quoted("none.tsv") + " " + Quoted("none.rxn")).Exit, 0);
    EXPECT_TRUE(Run("export " + Quoted("none.rxn")).Out.ends_with(run.Out));
    std::istringstream lines(run.Out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 3u) << line;
        EXPECT_EQ(fields[0], "precipitation") << line;
        EXPECT_TRUE(fields[2].ends_with(" -> NR")) << line;
        TToolRun suggested = Run("suggest '" + fields[1] + "'");
        EXPECT_EQ(suggested.Out, "no reaction\n") << line;
        EXPECT_EQ(suggested.Exit, 3) << line;
    }
    EXPECT_EQ(count, 15);
}

TEST_F(GenerateCommandTest, WhatCannotBeMadeIsToldAndNothingIsPrinted) {
    struct {
        const char* Arguments;
        int Exit;
        const char* Error;
    } cases[] = {
        {"generate --type redox --count 100000", 1,
         "kemtutor-rxn: 100000 questions asked for, but the assistant makes only "},
        {"generate --type complex-ion", 2,
         "kemtutor-rxn: the type \"complex-ion\" is none of precipitation, acid-base, redox, "
         "miscellaneous, none\n"},
        {"generate --count 0", 2, "kemtutor-rxn: the count \"0\" is not a whole number from 1 to 2^64 - 1\n"},
        {"generate --count 99999999999999999999999", 2,
         "kemtutor-rxn: the count \"99999999999999999999999\" is not a whole number from 1 to 2^64 - 1\n"},
        {"generate --seed -1", 2, "kemtutor-rxn: the seed \"-1\" is not a whole number from 0 to 2^64 - 1\n"},
        {"generate --count", 2, "kemtutor-rxn: \"--count\" needs a value\n"},
        {"generate --colour red", 2, "kemtutor-rxn: \"--colour\" is none of --type, --count and --seed\n"},
    };
    for (const auto& c : cases) {
        TToolRun run = Run(c.Arguments);
        EXPECT_EQ(run.Exit, c.Exit) << c.Arguments;
        EXPECT_EQ(run.Out, "") << c.Arguments;
        EXPECT_TRUE(run.Err.starts_with(c.Error)) << c.Arguments << ": " << run.Err;
    }
}

} // namespace
