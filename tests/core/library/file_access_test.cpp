#include "library/file_access.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

// A new file takes the permissions asked for whatever the umask, and one already there, even a
// dangling link, is told and left as it was.
TEST(CreateWhereMissingTest, MakesTheFileWithItsModeOrTellsWhatWasThere) {
    TTempFolder folder;
    const std::string path = folder.File("new");
    const mode_t umask = ::umask(077);
    bool existed = true;
    const TWriteOutcome made = CreateWhereMissing(path, "first", 0644, existed);
    ::umask(umask);
    ASSERT_TRUE(made.Sound) << made.Reason;
    EXPECT_FALSE(existed);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644U);
    for (const std::string& there : {path, folder.File("link")}) {
        if (there != path)
            std::filesystem::create_symlink(folder.File("nowhere"), there);
        EXPECT_TRUE(CreateWhereMissing(there, "second", 0600, existed).Sound);
        EXPECT_TRUE(existed) << there;
    }
    EXPECT_EQ(ReadFileText(path), "first");
    EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 2);
}
