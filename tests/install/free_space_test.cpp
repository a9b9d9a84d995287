#include "install/free_space.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The kilobytes available to this user as df reports them, which the installer's figure must
// match in whole kilobytes; df rounds up.
std::uint64_t DfKilobytes(const std::filesystem::path& folder) {
    const std::string command = "df -k --output=avail '" + folder.string() + "'";
    FILE* df = popen(command.c_str(), "r");
    if (!df) {
        ADD_FAILURE() << command;
        return 0;
    }
    char heading[64] = {};
    unsigned long long available = 0;
    const bool read = std::fscanf(df, "%63s %llu", heading, &available) == 2;
    EXPECT_EQ(pclose(df), 0) << command;
    EXPECT_TRUE(read) << command;
    return available;
}

// Other programs write meanwhile: df's figure lies between two of ours taken around it, give or
// take the block df rounds up, in one of a few tries.
void ExpectDfFigure(const std::filesystem::path& asked, const std::filesystem::path& existing) {
    std::uint64_t before = 0, df = 0, after = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        before = install::FreeBytes(asked).value_or(0) / 1024;
        df = DfKilobytes(existing);
        after = install::FreeBytes(asked).value_or(0) / 1024;
        if (std::min(before, after) <= df && df <= std::max(before, after) + 1)
            break;
    }
    EXPECT_GT(before, 0u);
    EXPECT_LE(std::min(before, after), df) << asked;
    EXPECT_LE(df, std::max(before, after) + 1) << asked;
}

TEST(FreeBytes, OfARealFolderIsDfsFigure) {
    TTempFolder temp;
    ExpectDfFigure(temp.Path, temp.Path);
}

TEST(FreeBytes, OfAMissingFolderIsThatOfItsNearestExistingParent) {
    TTempFolder temp;
    ExpectDfFigure(temp.Path / "missing/deeper/", temp.Path);
}

TEST(FolderProblem, NamesTheFileWhereAFolderShouldBe) {
    TTempFolder temp;
    WriteFileText(temp.File("file"), "x");
    EXPECT_EQ(install::FolderProblem(temp.Path / "file"), temp.File("file") + " is a file, not a folder.");
    EXPECT_EQ(install::FolderProblem(temp.Path / "file/below/deeper"),
              temp.File("file") + " is a file, not a folder.");
    EXPECT_EQ(install::FolderProblem(temp.Path), "");
    EXPECT_EQ(install::FolderProblem(temp.Path / "missing/deeper"), "");
}

TEST(SizeText, ReadsAsPeopleReadSizes) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {1049, "1.0 kB"},
        {1050, "1.1 kB"}, // 1.05 rounds to even in binary
        {550'000, "550.0 kB"},
        {999'949, "999.9 kB"},
        {999'950, "1.0 MB"},
        {3'217'000, "3.2 MB"},
        {74'912'345'678, "74.9 GB"},
        {UINT64_MAX, "18.4 EB"},
    };
    for (auto [bytes, text] : cases)
        EXPECT_EQ(install::SizeText(bytes), text) << bytes;
}

} // namespace
