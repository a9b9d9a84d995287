#include "printing/heading_file.h"

#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HeadingFileTest : public testing::Test {
protected:
    std::string Edited(std::string_view fileText) {
        WriteFileText(Path, fileText);
        std::string heading = "old";
        EXPECT_TRUE(ReadHeadingForEditing(Path, heading).Sound);
        return heading;
    }
    std::vector<std::string> Printed(std::string_view fileText) {
        WriteFileText(Path, fileText);
        std::vector<std::string> lines;
        EXPECT_TRUE(ReadHeadingForPrinting(Path, lines).Sound);
        return lines;
    }

    TTempFolder Folder;
    std::string Path = Folder.File("kemtutor.hed");
};

TEST_F(HeadingFileTest, OneLineWithoutBreakGoesBackAsTheSameBytes) {
    EXPECT_EQ(Edited("Name"), "Name");
    EXPECT_TRUE(WriteHeading(Path, "Name").Sound);
    EXPECT_EQ(ReadFileText(Path), "Name");
    EXPECT_THAT(Printed("Name"), ElementsAre("Name"));
}

TEST_F(HeadingFileTest, TheInstalledHeadingIsWrittenBackUnchanged) {
    const std::string installed = ReadFileText(KEM_DATA_DIR "/kemtutor.hed");
    const std::string heading = Edited(installed);
    EXPECT_EQ(heading.find('\r'), std::string::npos);
    EXPECT_TRUE(WriteHeading(Path, heading).Sound);
    EXPECT_EQ(ReadFileText(Path), installed);
}

// Any number of carriage returns before a line feed, or anywhere, means nothing; a final line
// break gives no further line.
TEST_F(HeadingFileTest, CarriageReturnsAndAFinalBreakAreIgnored) {
    struct TCase {
        std::string File;
        std::string Edited;
        std::vector<std::string> Printed;
    } cases[] = {
        {"Name\r\n", "Name\n", {"Name"}},         {"Name\n", "Name\n", {"Name"}},
        {"A\r\r\r\nB", "A\nB", {"A", "B"}},       {"A\r\nB\r\r\n", "A\nB\n", {"A", "B"}},
        {"A\r\n\r\nB", "A\n\nB", {"A", "", "B"}}, {"", "", {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Edited(c.File), c.Edited) << c.File;
        EXPECT_EQ(Printed(c.File), c.Printed) << c.File;
    }
}

TEST_F(HeadingFileTest, PrintedLinesAreTheFilesLinesWithTabsAsFiveSpaces) {
    const std::string line150(150, 'x');
    EXPECT_THAT(Printed(line150 + "\r\nB"), ElementsAre(line150, "B"));
    EXPECT_THAT(Printed("Name:\tDate:"), ElementsAre("Name:     Date:"));
}

// Only a line longer than a page's heading line is broken: at its last space that fits, or in a
// word longer than a line after its 100th character; the spaces at a break are not printed.
TEST(PrintedHeadingTest, OnlyALineThatDoesNotFitIsBroken) {
    const std::string full(100, 'x'), word(60, 'w');
    const std::string accented = std::string(99, 'a') + "\xC3\xA9";
    struct TCase {
        std::vector<std::string> Lines;
        std::vector<std::string> Printed;
    } cases[] = {
        {{"Quiz 3", "", full}, {"Quiz 3", "", full}},
        {{full + " " + word}, {full, word}},
        {{word + "   " + word}, {word, word}},
        {{word + " " + word + "  "}, {word, word + "  "}},
        {{full + "yz"}, {full, "yz"}},
        {{accented + "bc"}, {accented, "bc"}},
        {{full + "   "}, {full}},
        {{std::string(50, ' ') + full}, {std::string(50, ' ') + std::string(50, 'x'), std::string(50, 'x')}},
        {{}, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PrintedHeading(c.Lines), c.Printed) << testing::PrintToString(c.Lines);
}

// A file of an older copy holds a break wherever its 60-character box wrapped the line; it reads,
// prints and goes back as those lines.
TEST_F(HeadingFileTest, AFileOfAnOlderCopyReadsAsItsLines) {
    const std::string file =
        "Chemistry 11 (Mme \r\nB\xC3\xA9langer)\r\nName: " + std::string(54, '_') + "\r\nDate:";
    const std::string heading = Edited(file);
    EXPECT_EQ(heading, "Chemistry 11 (Mme \nB\xC3\xA9langer)\nName: " + std::string(54, '_') + "\nDate:");
    EXPECT_EQ(FitHeading(heading), heading);
    EXPECT_THAT(Printed(file), ElementsAre("Chemistry 11 (Mme ", "B\xC3\xA9langer)",
                                           "Name: " + std::string(54, '_'), "Date:"));
    EXPECT_TRUE(WriteHeading(Path, heading).Sound);
    EXPECT_EQ(ReadFileText(Path), file);
}

TEST_F(HeadingFileTest, LineBreaksAreWrittenAsLineEnds) {
    EXPECT_TRUE(WriteHeading(Path, "Name: ____\nClass: ___").Sound);
    EXPECT_EQ(ReadFileText(Path), "Name: ____\r\nClass: ___");
    EXPECT_THAT(Printed(ReadFileText(Path)), ElementsAre("Name: ____", "Class: ___"));
}

TEST_F(HeadingFileTest, AHeadingThatIsNotUtf8IsReadAsWindows1252) {
    EXPECT_EQ(Edited("Caf\xE9\r\n\x93Quiz\x94"), "Caf\xC3\xA9\n\xE2\x80\x9CQuiz\xE2\x80\x9D");
}

// The dialog holds 10 lines of 100 characters: a longer line is cut, never inside a character, and
// the lines after the tenth are left out.
TEST_F(HeadingFileTest, AHeadingIsFittedToTenLinesOf100Characters) {
    const std::string full(100, 'a');
    std::string ten, twelve;
    for (int i = 0; i < 12; ++i)
        (i < 10 ? ten : twelve) += std::to_string(i) + "\n";
    twelve = ten + twelve;
    ten.pop_back();
    struct TCase {
        std::string Heading;
        std::string Fitted;
    } cases[] = {
        {"short\nheading", "short\nheading"},
        {full + "b\n" + full, full + "\n" + full},
        {std::string(99, 'a') + "\xC3\xA9" + "b", std::string(99, 'a') + "\xC3\xA9"},
        {twelve, ten},
        {ten + "\n", ten},
        {"\n\n", "\n\n"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FitHeading(c.Heading), c.Fitted) << c.Heading;
    std::string huge(100000, 'b');
    EXPECT_EQ(FitHeading(Edited(huge)), std::string(100, 'b'));
}

TEST(HeadingRoomTest, TheRoomLeftIsTheLinesOwn) {
    struct TCase {
        std::string Heading;
        std::size_t Line;
        std::string Room;
    } cases[] = {
        {"", 0, "Line 1: 100 characters left"},
        {"Name\nDate: ____", 1, "Line 2: 90 characters left"},
        {"Name\nDate: ____", 0, "Line 1: 96 characters left"},
        {"Name\n", 1, "Line 2: 100 characters left"},
        {std::string(99, 'x'), 0, "Line 1: 1 character left"},
        {"\xC3\xA9t\xC3\xA9", 0, "Line 1: 97 characters left"},
        {"A\nB\nC\nD\nE\nF\nG\nH\nI\n" + std::string(100, 'J'), 9, "Line 10: 0 characters left"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HeadingRoomText(c.Heading, c.Line), c.Room) << c.Heading;
}

TEST_F(HeadingFileTest, WhatIsNotARegularFileCannotBeOpened) {
    ASSERT_EQ(::mkdir(Folder.File("folder").c_str(), 0777), 0);
    ASSERT_EQ(::mkfifo(Folder.File("fifo").c_str(), 0666), 0);
    for (const std::string& path : {Folder.File("missing"), Folder.File("folder"), Folder.File("fifo")}) {
        std::string heading = "kept";
        std::vector<std::string> lines;
        const THeadingOutcome edit = ReadHeadingForEditing(path, heading);
        EXPECT_FALSE(edit.Sound) << path;
        EXPECT_FALSE(edit.Reason.empty()) << path;
        EXPECT_EQ(heading, "kept");
        EXPECT_FALSE(ReadHeadingForPrinting(path, lines).Sound) << path;
        EXPECT_THAT(lines, IsEmpty());
    }
}

TEST_F(HeadingFileTest, AWriteThatCannotReplaceTheFileSaysWhy) {
    ASSERT_EQ(::mkdir(Path.c_str(), 0777), 0);
    for (const std::string& path : {Path, Folder.File("no/such/folder/kemtutor.hed")}) {
        const THeadingOutcome outcome = WriteHeading(path, "New");
        EXPECT_FALSE(outcome.Sound) << path;
        EXPECT_FALSE(outcome.Reason.empty()) << path;
    }
    struct stat info {};
    EXPECT_TRUE(::stat(Path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

} // namespace
