#include "install/free_space.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>

namespace {

std::uint64_t StatvfsKilobytes(const std::filesystem::path& folder) {
    struct statvfs space {};
    EXPECT_EQ(statvfs(folder.c_str(), &space), 0);
    return static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize / 1024;
}

// Other programs write meanwhile; a megabyte either way is the same figure here.
constexpr double Slack = 1024;

TEST(FreeKilobytes, OfARealFolder) {
    TTempFolder temp;
    const std::uint64_t free = install::FreeKilobytes(temp.Path);
    EXPECT_GT(free, 0u);
    EXPECT_NEAR(static_cast<double>(free), static_cast<double>(StatvfsKilobytes(temp.Path)), Slack);
}

TEST(FreeKilobytes, OfAMissingFolderIsThatOfItsNearestExistingParent) {
    TTempFolder temp;
    EXPECT_NEAR(static_cast<double>(install::FreeKilobytes(temp.Path / "missing/deeper/")),
                static_cast<double>(StatvfsKilobytes(temp.Path)), Slack);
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
