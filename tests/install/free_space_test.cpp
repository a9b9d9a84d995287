#include "install/free_space.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The kilobytes available to this user as df reports them, which the installer's figure must
// match; df rounds up where the installer counts whole kilobytes.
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
        before = install::FreeKilobytes(asked);
        df = DfKilobytes(existing);
        after = install::FreeKilobytes(asked);
        if (std::min(before, after) <= df && df <= std::max(before, after) + 1)
            break;
    }
    EXPECT_GT(before, 0u);
    EXPECT_LE(std::min(before, after), df) << asked;
    EXPECT_LE(df, std::max(before, after) + 1) << asked;
}

TEST(FreeKilobytes, OfARealFolderIsDfsFigure) {
    TTempFolder temp;
    ExpectDfFigure(temp.Path, temp.Path);
}

TEST(FreeKilobytes, OfAMissingFolderIsThatOfItsNearestExistingParent) {
    TTempFolder temp;
    ExpectDfFigure(temp.Path / "missing/deeper/", temp.Path);
}

TEST(FreeKilobytes, IsZeroWhereNoFolderCanBe) {
    TTempFolder temp;
    WriteFileText(temp.File("file"), "x");
    EXPECT_EQ(install::FreeKilobytes(temp.Path / "file"), 0u);
    EXPECT_EQ(install::FreeKilobytes(temp.Path / "file/below"), 0u);
    // /proc holds nothing a user may write.
    EXPECT_EQ(install::FreeKilobytes("/proc/kemtutor"), 0u);
}

} // namespace
