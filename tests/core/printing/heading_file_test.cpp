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

TEST_F(HeadingFileTest, PrintedLinesTakeAtMost72CharactersAndTabsAsFiveSpaces) {
    const std::string line72(72, 'x');
    EXPECT_THAT(Printed(line72 + "\r\nB"), ElementsAre(line72, "B"));
    EXPECT_THAT(Printed(line72 + "12345678"), ElementsAre(line72, "12345678"));
    EXPECT_THAT(Printed("Name:\tDate:"), ElementsAre("Name:     Date:"));
    // Characters are counted, not bytes, and a tab counts as one before it is widened.
    const std::string accents = std::string(71, 'x') + "\xC3\xA9" + "\t";
    EXPECT_THAT(Printed(accents + "z"), ElementsAre(std::string(71, 'x') + "\xC3\xA9", "     z"));
}

TEST_F(HeadingFileTest, WrapBreaksAreWrittenAsLineEnds) {
    EXPECT_TRUE(WriteHeading(Path, "Name: ____\nClass: ___").Sound);
    EXPECT_EQ(ReadFileText(Path), "Name: ____\r\nClass: ___");
    EXPECT_THAT(Printed(ReadFileText(Path)), ElementsAre("Name: ____", "Class: ___"));
}

TEST_F(HeadingFileTest, EditingReadsAtMost249Characters) {
    EXPECT_EQ(Edited(std::string(300, 'a')), std::string(249, 'a'));
    std::string greek;
    for (int i = 0; i < 300; ++i)
        greek += "\xCE\xB1";
    EXPECT_EQ(Edited(greek), greek.substr(0, 2 * 249));
}

TEST_F(HeadingFileTest, AHeadingThatIsNotUtf8IsReadAsWindows1252) {
    EXPECT_EQ(Edited("Caf\xE9\r\n\x93Quiz\x94"), "Caf\xC3\xA9\n\xE2\x80\x9CQuiz\xE2\x80\x9D");
}

// A heading longer than the dialog holds is cut to 120 characters, never inside a character.
TEST_F(HeadingFileTest, AHeadingIsFittedTo120CharactersAtACharacterBoundary) {
    EXPECT_EQ(FitHeading(std::string(200, 'a')), std::string(120, 'a'));
    EXPECT_EQ(FitHeading("short\nheading"), "short\nheading");
    const std::string accented = std::string(119, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(FitHeading(accented), std::string(119, 'a') + "\xC3\xA9");
    EXPECT_EQ(FitHeading(Edited(std::string(249, 'b'))), std::string(120, 'b'));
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
