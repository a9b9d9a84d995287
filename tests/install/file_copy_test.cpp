#include "install/copy_plan.h"
#include "install/file_copy.h"

#include "distribution.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using install::CopyOrExpand;
using testing::HasSubstr;

TEST(CopyOrExpand, ExpandsAFilePackedByCompress) {
    const std::string packed = ReadFileText(KEM_SZDD_FIXTURE);
    ASSERT_TRUE(packed.starts_with("SZDD")) << "the fixture is not packed";
    const std::string original = ReadFileText(KEM_SZDD_ORIGINAL);
    ASSERT_LT(packed.size(), original.size());
    TTempFolder temp;
    EXPECT_EQ(CopyOrExpand(KEM_SZDD_FIXTURE, temp.File("kemtutor.html")), "");
    EXPECT_EQ(ReadFileText(temp.File("kemtutor.html")), original);
}

TEST(CopyOrExpand, RefusesADamagedPackedFile) {
    const std::string packed = ReadFileText(KEM_SZDD_FIXTURE);
    TTempFolder temp;
    // Cut inside the header, and inside the packed data.
    for (std::size_t length : {std::size_t{10}, packed.size() / 2}) {
        WriteFileText(temp.File("damaged"), packed.substr(0, length));
        EXPECT_THAT(CopyOrExpand(temp.File("damaged"), temp.File("target")), HasSubstr("is damaged"))
            << length;
    }
}

TEST(CopyOrExpand, CopiesAnyOtherFileAsItIs) {
    TTempFolder temp;
    // Empty, shorter than a signature, a signature's start, and around the copy's 64 KiB chunk.
    for (const std::string& content : {std::string(), std::string("abc"), std::string("SZDD\x88"),
                                       std::string(64 * 1024, 'x'), std::string(64 * 1024 + 1, '\0')}) {
        WriteFileText(temp.File("source"), content);
        WriteFileText(temp.File("target"), std::string(70000, 'o')); // replaced, not overlaid
        EXPECT_EQ(CopyOrExpand(temp.File("source"), temp.File("target")), "");
        EXPECT_EQ(ReadFileText(temp.File("target")), content) << content.size();
    }
}

TEST(CopyOrExpand, KeepsTheRunBit) {
    TTempFolder temp;
    WriteFileText(temp.File("kemtutor"), "#!/bin/sh\n");
    WriteFileText(temp.File("readme.txt"), "read me\n");
    fs::permissions(temp.File("kemtutor"), fs::perms(0755));
    fs::permissions(temp.File("readme.txt"), fs::perms(0444));
    fs::create_directory(temp.Path / "to");
    ASSERT_EQ(CopyOrExpand(temp.File("kemtutor"), temp.Path / "to/kemtutor"), "");
    ASSERT_EQ(CopyOrExpand(temp.File("readme.txt"), temp.Path / "to/readme.txt"), "");
    const auto perms = [&](const char* name) { return fs::status(temp.Path / "to" / name).permissions(); };
    EXPECT_NE(perms("kemtutor") & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(perms("readme.txt") & fs::perms::owner_exec, fs::perms::none);
    // A read-only source does not make a read-only copy the tutor could not save over.
    EXPECT_NE(perms("readme.txt") & fs::perms::owner_write, fs::perms::none);
}

TEST(CopyOrExpand, LeavesAFileThatIsItsOwnTarget) {
    TTempFolder temp;
    WriteFileText(temp.File("kemtutor.rxn"), "library");
    EXPECT_EQ(CopyOrExpand(temp.File("kemtutor.rxn"), temp.Path / "." / "kemtutor.rxn"), "");
    EXPECT_EQ(ReadFileText(temp.File("kemtutor.rxn")), "library");
}

TEST(CopyOrExpand, SaysWhyItFailed) {
    TTempFolder temp;
    WriteFileText(temp.File("source"), "x");
    fs::create_directory(temp.Path / "folder");
    EXPECT_THAT(CopyOrExpand(temp.File("missing"), temp.File("target")),
                HasSubstr("missing: it does not exist"));
    EXPECT_THAT(CopyOrExpand(temp.Path / "folder", temp.File("target")), HasSubstr("not a file"));
    EXPECT_THAT(CopyOrExpand(temp.File("source"), temp.Path / "none/target"),
                HasSubstr("cannot write " + (temp.Path / "none/target").string()));
    EXPECT_THAT(CopyOrExpand(KEM_SZDD_FIXTURE, temp.Path / "none/target"), HasSubstr("cannot write"));
}

class InstallFiles : public testing::Test {
protected:
    InstallFiles() { WriteDistribution(Source); }

    std::vector<std::string> Install() {
        std::vector<std::string> lines;
        Failure =
            install::InstallFiles(Source, Folder, [&](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }

    TTempFolder Temp;
    fs::path Source = Temp.Path / "dist";
    fs::path Folder = Temp.Path / "new/parents/kemtutor";
    std::string Failure;
};

TEST_F(InstallFiles, CopiesTheFiveFilesInOrderIntoANewFolder) {
    EXPECT_THAT(Install(),
                testing::ElementsAre("Copying kemtutor.", "Copying ReadMe.txt.", "Copying Kemtutor Help.",
                                     "Copying Quiz Heading File.", "Copying reactions file."));
    EXPECT_EQ(Failure, "");
    for (const install::TFileToCopy& file : install::FilesToCopy)
        EXPECT_EQ(ReadFileText((Folder / file.Name).string()), std::string(file.Name) + " content\n");
}

TEST_F(InstallFiles, StopsAtTheFirstFailedCopy) {
    fs::remove(Source / "kemtutor.html");
    EXPECT_EQ(Install().size(), 3u);
    EXPECT_THAT(Failure, HasSubstr("kemtutor.html"));
    EXPECT_TRUE(fs::exists(Folder / "readme.txt"));
    EXPECT_FALSE(fs::exists(Folder / "kemtutor.hed"));
}

} // namespace
