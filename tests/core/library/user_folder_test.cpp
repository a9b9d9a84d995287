#include "library/user_folder.h"

#include "other_user.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(UserFolderTest, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* DataHome;
        const char* Home;
        const char* Folder;
    };
    const Case cases[] = {
        {"/data", "/home/t", "/data/kemtutor"},
        {nullptr, "/home/t", "/home/t/.local/share/kemtutor"},
        {"", "/home/t", "/home/t/.local/share/kemtutor"},
        {"relative/data", "/home/t", "/home/t/.local/share/kemtutor"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserFolder(c.DataHome, c.Home), fs::path(c.Folder))
            << (c.DataHome ? c.DataHome : "(unset)") << ", " << (c.Home ? c.Home : "(unset)");
}

class PrepareUserFolderTest : public ::testing::Test {
protected:
    PrepareUserFolderTest() {
        fs::create_directory(Samples);
        WriteFileText((Samples / "kemtutor.rxn").string(), "sample library");
        WriteFileText((Samples / "kemtutor.hed").string(), "sample heading");
    }

    std::string Read(const char* name) const { return ReadFileText((Folder / name).string()); }

    TTempFolder Temp;
    fs::path Samples = Temp.Path / "share";
    fs::path Folder = Temp.Path / "data/kemtutor"; // its parent is missing too
    std::string Reason;
};

TEST_F(PrepareUserFolderTest, MakesTheFolderAndCopiesTheSamples) {
    ASSERT_TRUE(PrepareUserFolder(Folder, {Samples}, Reason)) << Reason;
    EXPECT_EQ(Read("kemtutor.rxn"), "sample library");
    EXPECT_EQ(Read("kemtutor.hed"), "sample heading");
    EXPECT_FALSE(fs::exists(Folder / "kemtutor.html")) << "the help is read where it is installed";
}

// A teacher's files are kept, however they differ from the samples; only a missing one is copied.
TEST_F(PrepareUserFolderTest, NeverReplacesAFileThatIsThere) {
    fs::create_directories(Folder);
    WriteFileText((Folder / "kemtutor.rxn").string(), "");
    fs::create_symlink("elsewhere.hed", Folder / "kemtutor.hed"); // dangling: still the teacher's
    ASSERT_TRUE(PrepareUserFolder(Folder, {Samples}, Reason)) << Reason;
    EXPECT_EQ(Read("kemtutor.rxn"), "");
    EXPECT_FALSE(fs::exists(Folder / "elsewhere.hed"));

    fs::remove(Folder / "kemtutor.hed");
    ASSERT_TRUE(PrepareUserFolder(Folder, {Samples}, Reason)) << Reason;
    EXPECT_EQ(Read("kemtutor.rxn"), "");
    EXPECT_EQ(Read("kemtutor.hed"), "sample heading");
}

TEST_F(PrepareUserFolderTest, ASampleThatIsNotInstalledIsLeftOut) {
    fs::remove(Samples / "kemtutor.hed");
    ASSERT_TRUE(PrepareUserFolder(Folder, {Samples}, Reason)) << Reason;
    EXPECT_EQ(Read("kemtutor.rxn"), "sample library");
    EXPECT_FALSE(fs::exists(Folder / "kemtutor.hed"));
}

// A package's data folder or, for a folder install, the program's own: each sample comes from the
// first folder that holds it.
TEST_F(PrepareUserFolderTest, EachSampleComesFromTheFirstFolderHoldingIt) {
    const fs::path program = Temp.Path / "program";
    fs::create_directory(program);
    WriteFileText((program / "kemtutor.rxn").string(), "library beside the program");
    WriteFileText((program / "kemtutor.hed").string(), "heading beside the program");
    fs::remove(Samples / "kemtutor.hed");
    const fs::path missing = Temp.Path / "share/none";
    ASSERT_TRUE(PrepareUserFolder(Folder, {missing, Samples, program}, Reason)) << Reason;
    EXPECT_EQ(Read("kemtutor.rxn"), "sample library");
    EXPECT_EQ(Read("kemtutor.hed"), "heading beside the program");
}

// With no library anywhere, the one reason names every folder looked in.
TEST_F(PrepareUserFolderTest, NoLibraryAnywhereSaysWhereItLooked) {
    fs::remove(Samples / "kemtutor.rxn");
    const fs::path program = Temp.Path / "program";
    EXPECT_FALSE(PrepareUserFolder(Folder, {Samples, program}, Reason));
    EXPECT_EQ(Reason, "no sample library kemtutor.rxn was found to copy into " + Folder.string() +
                          "; looked in " + Samples.string() + " and " + program.string());
    EXPECT_EQ(Read("kemtutor.hed"), "sample heading");
    // A library of the teacher's own is enough.
    WriteFileText((Folder / "kemtutor.rxn").string(), "");
    EXPECT_TRUE(PrepareUserFolder(Folder, {Samples, program}, Reason)) << Reason;
}

TEST_F(PrepareUserFolderTest, AFolderThatCannotBeMadeIsReportedWithItsReason) {
    WriteFileText((Temp.Path / "data").string(), "a file where a folder belongs");
    EXPECT_FALSE(PrepareUserFolder(Folder, {Samples}, Reason));
    EXPECT_THAT(Reason, HasSubstr("cannot make the folder " + Folder.string() + ": "));
    EXPECT_THAT(Reason, HasSubstr("Not a directory"));

    EXPECT_FALSE(PrepareUserFolder(UserFolder(nullptr, nullptr), {Samples}, Reason));
    EXPECT_THAT(Reason, HasSubstr("HOME"));
}

TEST_F(PrepareUserFolderTest, ASampleThatCannotBeReadLeavesNoHalfCopy) {
    fs::remove(Samples / "kemtutor.rxn");
    fs::create_directory(Samples / "kemtutor.rxn");
    EXPECT_FALSE(PrepareUserFolder(Folder, {Samples}, Reason));
    EXPECT_THAT(Reason, HasSubstr(fs::path(Samples / "kemtutor.rxn").string()));
    EXPECT_FALSE(fs::exists(Folder / "kemtutor.rxn"));
}

// A folder the user may not write: nothing is copied into it, and the start is refused.
TEST_F(PrepareUserFolderTest, AFolderThatCannotBeWrittenIsReported) {
    fs::create_directories(Folder);
    fs::permissions(Folder, fs::perms(0555));
    fs::permissions(Temp.Path, fs::perms(0755));
    const std::string expected = "cannot write in the folder " + Folder.string() + ": Permission denied";
    EXPECT_EQ(RunAsOtherUser([&] {
                  std::string reason;
                  return !PrepareUserFolder(Folder, {Samples}, reason) && reason == expected ? 0 : 1;
              }),
              0);
    fs::permissions(Folder, fs::perms(0755));
    EXPECT_TRUE(fs::is_empty(Folder));
}

// The library is copied under no name and named only once whole: a start killed at any moment of
// the copy, or whose copy fails, leaves it whole or not there, and nothing else behind.
TEST_F(PrepareUserFolderTest, ACopyKilledOrFailedHalfWayLeavesNoCutLibrary) {
    const std::string sample(16 << 20, 'x');
    WriteFileText((Samples / "kemtutor.rxn").string(), sample);
    fs::remove(Samples / "kemtutor.hed");
    fs::create_directories(Folder);
    const auto run = [&](const std::function<void()>& before) {
        const pid_t child = fork();
        if (child == 0) {
            before();
            std::string reason;
            _exit(PrepareUserFolder(Folder, {Samples}, reason) ? 0 : 1);
        }
        return child;
    };
    for (int delay = 0; delay < 40; delay += 4) {
        const pid_t child = run([] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (const auto& entry : fs::directory_iterator(Folder)) {
            EXPECT_EQ(entry.path().filename(), "kemtutor.rxn") << delay;
            EXPECT_EQ(entry.file_size(), sample.size()) << delay;
        }
        fs::remove(Folder / "kemtutor.rxn");
    }
    const pid_t limited = run([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    int status = 0;
    waitpid(limited, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(fs::is_empty(Folder));
}