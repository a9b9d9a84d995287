#include "install/copy_plan.h"
#include "install/file_copy.h"
#include "install/new_file.h"

#include "distribution.h"
#include "small_disk.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The names in a folder, hidden ones included.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Stages source beside target and names it; the staged copy's reason when it fails.
std::string Copy(const fs::path& source, const fs::path& target) {
    fs::path staged;
    std::string failure = install::StageCopy(source, target, staged);
    if (failure.empty())
        fs::rename(staged, target);
    return failure;
}

TEST(StageCopy, ExpandsAFilePackedByCompress) {
    const std::string packed = ReadFileText(KEM_SZDD_FIXTURE);
    ASSERT_TRUE(packed.starts_with("SZDD")) << "the fixture is not packed";
    const std::string original = ReadFileText(KEM_SZDD_ORIGINAL);
    ASSERT_LT(packed.size(), original.size());
    TTempFolder temp;
    fs::path staged;
    EXPECT_EQ(install::StageCopy(KEM_SZDD_FIXTURE, temp.File("kemtutor.html"), staged), "");
    EXPECT_EQ(staged.parent_path(), temp.Path);
    EXPECT_TRUE(staged.filename().string().starts_with(".kemtutor.html.")) << staged;
    EXPECT_EQ(ReadFileText(staged.string()), original);
    EXPECT_EQ(install::CopiedSize(KEM_SZDD_FIXTURE), original.size());
}

TEST(StageCopy, RefusesADamagedPackedFileAndLeavesNothing) {
    const std::string packed = ReadFileText(KEM_SZDD_FIXTURE);
    TTempFolder temp;
    fs::create_directory(temp.Path / "to");
    // Cut inside the header, and inside the packed data.
    for (std::size_t length : {std::size_t{10}, packed.size() / 2}) {
        WriteFileText(temp.File("damaged"), packed.substr(0, length));
        EXPECT_THAT(Copy(temp.File("damaged"), temp.Path / "to/target"), HasSubstr("is damaged")) << length;
        EXPECT_THAT(Names(temp.Path / "to"), IsEmpty());
    }
}

TEST(StageCopy, CopiesAnyOtherFileAsItIs) {
    TTempFolder temp;
    // Empty, shorter than a signature, a signature's start, and around the copy's 64 KiB chunk.
    for (const std::string& content : {std::string(), std::string("abc"), std::string("SZDD\x88"),
                                       std::string(64 * 1024, 'x'), std::string(64 * 1024 + 1, '\0')}) {
        WriteFileText(temp.File("source"), content);
        WriteFileText(temp.File("target"), std::string(70000, 'o')); // replaced, not overlaid
        EXPECT_EQ(Copy(temp.File("source"), temp.File("target")), "");
        EXPECT_EQ(ReadFileText(temp.File("target")), content) << content.size();
        EXPECT_EQ(install::CopiedSize(temp.File("source")), content.size());
    }
}

TEST(StageCopy, GivesTheModeOfANewFileWithTheRunBit) {
    TTempFolder temp;
    WriteFileText(temp.File("kemtutor"), "#!/bin/sh\n");
    WriteFileText(temp.File("readme.txt"), "read me\n");
    fs::permissions(temp.File("kemtutor"), fs::perms(0700));
    fs::permissions(temp.File("readme.txt"), fs::perms(0400));
    fs::create_directory(temp.Path / "to");
    const mode_t mask = ::umask(022);
    ASSERT_EQ(Copy(temp.File("kemtutor"), temp.Path / "to/kemtutor"), "");
    ASSERT_EQ(Copy(temp.File("readme.txt"), temp.Path / "to/readme.txt"), "");
    ::umask(mask);
    const auto perms = [&](const char* name) { return fs::status(temp.Path / "to" / name).permissions(); };
    EXPECT_EQ(perms("kemtutor"), fs::perms(0755));
    // A read-only source does not make a read-only copy the tutor could not save over.
    EXPECT_EQ(perms("readme.txt"), fs::perms(0644));
}

TEST(StageCopy, SaysWhyItFailed) {
    TTempFolder temp;
    WriteFileText(temp.File("source"), "x");
    fs::create_directory(temp.Path / "folder");
    EXPECT_THAT(Copy(temp.File("missing"), temp.File("target")), HasSubstr("missing: it does not exist"));
    EXPECT_THAT(Copy(temp.Path / "folder", temp.File("target")), HasSubstr("not a file"));
    EXPECT_THAT(Copy(temp.File("source"), temp.Path / "none/target"),
                HasSubstr("cannot write " + (temp.Path / "none/target").string()));
    EXPECT_THAT(Copy(KEM_SZDD_FIXTURE, temp.Path / "none/target"), HasSubstr("cannot write"));
}

TEST(WriteAtomically, ReplacesTheFileOrLeavesItAsItWas) {
    TSmallDisk disk(64 * 1024);
    if (!disk.Mounted)
        GTEST_SKIP() << TSmallDisk::NeedsRoot;
    const fs::path file = disk.Path / "kemtutor.desktop";
    ASSERT_EQ(install::WriteAtomically(file, "old"), "");
    ASSERT_EQ(install::WriteAtomically(file, "new"), "");
    EXPECT_EQ(ReadFileText(file.string()), "new");
    EXPECT_THAT(install::WriteAtomically(file, std::string(128 * 1024, 'x')),
                HasSubstr("No space left on device"));
    EXPECT_EQ(ReadFileText(file.string()), "new");
    EXPECT_THAT(Names(disk.Path), ElementsAre("kemtutor.desktop"));
}

class InstallFiles : public testing::Test {
protected:
    InstallFiles() { WriteDistribution(Source); }

    std::vector<std::string> Install() {
        std::vector<std::string> lines;
        Outcome =
            install::InstallFiles(Source, Folder, [&](std::string_view line) { lines.emplace_back(line); });
        return lines;
    }

    TTempFolder Temp;
    fs::path Source = Temp.Path / "dist";
    fs::path Folder = Temp.Path / "new/parents/kemtutor";
    install::TInstallOutcome Outcome;
};

TEST_F(InstallFiles, CopiesTheFiveFilesInOrderIntoANewFolder) {
    std::uintmax_t bytes = 0;
    for (const install::TFileToCopy& file : install::FilesToCopy)
        bytes += file.Name.size() + std::string_view(" content\n").size();
    EXPECT_EQ(install::SpaceNeeded(Source, Folder), bytes);
    EXPECT_THAT(Install(), ElementsAre("Copying kemtutor.", "Copying ReadMe.txt.", "Copying Kemtutor Help.",
                                       "Copying Quiz Heading File.", "Copying reactions file."));
    EXPECT_EQ(Outcome.Failure, "");
    EXPECT_THAT(Outcome.Kept, IsEmpty());
    EXPECT_THAT(Names(Folder),
                ElementsAre("kemtutor", "kemtutor.hed", "kemtutor.html", "kemtutor.rxn", "readme.txt"));
    for (const install::TFileToCopy& file : install::FilesToCopy)
        EXPECT_EQ(ReadFileText((Folder / file.Name).string()), std::string(file.Name) + " content\n");
}

TEST_F(InstallFiles, KeepsTheTeachersLibraryAndHeading) {
    fs::create_directories(Folder);
    WriteFileText((Folder / "kemtutor.rxn").string(), "the teacher's library");
    fs::create_symlink("elsewhere.hed", Folder / "kemtutor.hed"); // kept, even pointing nowhere
    WriteFileText((Folder / "kemtutor").string(), "an older tutor");
    EXPECT_EQ(install::SpaceNeeded(Source, Folder), std::string("kemtutor content\nreadme.txt content\n"
                                                                "kemtutor.html content\n")
                                                        .size());
    EXPECT_THAT(Install(), ElementsAre("Copying kemtutor.", "Copying ReadMe.txt.", "Copying Kemtutor Help."));
    EXPECT_EQ(Outcome.Failure, "");
    EXPECT_THAT(Outcome.Kept, ElementsAre("kemtutor.hed", "kemtutor.rxn"));
    EXPECT_EQ(ReadFileText((Folder / "kemtutor.rxn").string()), "the teacher's library");
    EXPECT_EQ(fs::read_symlink(Folder / "kemtutor.hed"), "elsewhere.hed");
    EXPECT_EQ(ReadFileText((Folder / "kemtutor").string()), "kemtutor content\n");
    EXPECT_EQ(install::CompletedText(Outcome.Kept),
              "Installation process completed.\n\nkemtutor.hed and kemtutor.rxn were already in the folder "
              "and were kept as they were.");
    EXPECT_EQ(
        install::CompletedText({"kemtutor.rxn"}),
        "Installation process completed.\n\nkemtutor.rxn was already in the folder and was kept as it was.");
    EXPECT_EQ(install::CompletedText({}), "Installation process completed.");
}

TEST_F(InstallFiles, LeavesFilesThatAreTheirOwnSource) {
    Folder = Source;
    Install();
    EXPECT_EQ(Outcome.Failure, "");
    EXPECT_THAT(Outcome.Kept, ElementsAre("kemtutor.hed", "kemtutor.rxn"));
    EXPECT_EQ(ReadFileText((Source / "kemtutor").string()), "kemtutor content\n");
    EXPECT_THAT(Names(Source),
                ElementsAre("kemtutor", "kemtutor.hed", "kemtutor.html", "kemtutor.rxn", "readme.txt"));
}

TEST_F(InstallFiles, AFailedCopyRemovesWhatItMadeAndNothingElse) {
    fs::remove(Source / "kemtutor.html");
    EXPECT_EQ(Install().size(), 3u);
    EXPECT_THAT(Outcome.Failure, HasSubstr("kemtutor.html: it does not exist"));
    EXPECT_FALSE(fs::exists(Temp.Path / "new")); // the folders it made, too

    // Into a folder that was there: the files in it before stay as they were.
    Folder = Temp.Path / "old";
    fs::create_directory(Folder);
    WriteFileText((Folder / "kemtutor").string(), "an older tutor");
    WriteFileText((Folder / "notes.txt").string(), "the teacher's notes");
    Install();
    EXPECT_THAT(Outcome.Failure, HasSubstr("kemtutor.html"));
    EXPECT_THAT(Names(Folder), ElementsAre("kemtutor", "notes.txt"));
    EXPECT_EQ(ReadFileText((Folder / "kemtutor").string()), "an older tutor");
}

// A stop asked for while any file's line shows ends the installation before the next file, or
// before the copies are named, and it removes what it made, in a new folder or one that was there.
TEST_F(InstallFiles, AStopEndsItBeforeTheNextFileAndLeavesTheFolderAsItWas) {
    const fs::path old = Temp.Path / "old";
    fs::create_directory(old);
    WriteFileText((old / "kemtutor").string(), "an older tutor");
    for (const fs::path& folder : {Folder, old})
        for (const install::TFileToCopy& at : install::FilesToCopy) {
            bool stop = false;
            std::vector<std::string> lines;
            Outcome = install::InstallFiles(
                Source, folder,
                [&](std::string_view line) {
                    lines.emplace_back(line);
                    stop = line == at.Status;
                },
                [&] { return stop; });
            EXPECT_TRUE(Outcome.Stopped) << folder << " " << at.Name;
            EXPECT_EQ(Outcome.Failure, "");
            EXPECT_EQ(lines.back(), at.Status) << "no file after it was begun";
            EXPECT_FALSE(fs::exists(Temp.Path / "new"));
            EXPECT_THAT(Names(old), ElementsAre("kemtutor"));
            EXPECT_EQ(ReadFileText((old / "kemtutor").string()), "an older tutor");
        }
}

TEST_F(InstallFiles, SaysWhyTheFolderCannotBeMade) {
    WriteFileText((Temp.Path / "new").string(), "a file");
    Install();
    EXPECT_THAT(Outcome.Failure,
                HasSubstr("cannot create the folder " + (Temp.Path / "new/parents").string()));
    EXPECT_EQ(ReadFileText((Temp.Path / "new").string()), "a file");
}

// A disk too small for the files, and a read-only one, each holding an older installation.
TEST_F(InstallFiles, OnAFullOrReadOnlyDiskLeavesTheOlderInstallation) {
    for (const bool readOnly : {false, true}) {
        TSmallDisk disk(64 * 1024);
        if (!disk.Mounted)
            GTEST_SKIP() << TSmallDisk::NeedsRoot;
        WriteFileText((Source / "kemtutor.html").string(), std::string(100 * 1024, 'h'));
        Folder = disk.Path / "kemtutor";
        fs::create_directory(Folder);
        WriteFileText((Folder / "kemtutor").string(), "an older tutor");
        WriteFileText((Folder / "kemtutor.rxn").string(), "the teacher's library");
        ASSERT_TRUE(!readOnly || disk.MakeReadOnly());
        Install();
        EXPECT_THAT(
            Outcome.Failure,
            HasSubstr(readOnly ? "cannot write " + (Folder / "kemtutor").string() + ": Read-only file system"
                               : "cannot write " + (Folder / "kemtutor.html").string() +
                                     ": No space left on device"));
        EXPECT_THAT(Names(Folder), ElementsAre("kemtutor", "kemtutor.rxn"));
        EXPECT_EQ(ReadFileText((Folder / "kemtutor").string()), "an older tutor");
        EXPECT_EQ(ReadFileText((Folder / "kemtutor.rxn").string()), "the teacher's library");
    }
}

// An installation killed at any moment leaves each file whole, the older one or the new one, and
// the teacher's library and heading as they were; all it leaves besides are its copies not yet
// named, hidden beside their targets, until an installation ends.
TEST_F(InstallFiles, AKilledInstallationLeavesEveryFileWhole) {
    const std::string tutor(4 << 20, 't'), help(2 << 20, 'h');
    WriteFileText((Source / "kemtutor").string(), tutor);
    WriteFileText((Source / "kemtutor.html").string(), help);
    Folder = Temp.Path / "kemtutor";
    fs::create_directory(Folder);
    const std::pair<const char*, std::string> old[] = {{"kemtutor", "an older tutor"},
                                                       {"kemtutor.html", "older help"},
                                                       {"kemtutor.rxn", "the teacher's library"},
                                                       {"kemtutor.hed", "the teacher's heading"}};
    std::mt19937 random(20);
    for (int kill = 0; kill < 20; ++kill) {
        for (const auto& [name, text] : old)
            WriteFileText((Folder / name).string(), text);
        const pid_t child = fork();
        if (child == 0) {
            install::InstallFiles(Source, Folder, [](std::string_view) {});
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(ReadFileText((Folder / "kemtutor.rxn").string()), "the teacher's library");
        EXPECT_EQ(ReadFileText((Folder / "kemtutor.hed").string()), "the teacher's heading");
        const std::string tutorNow = ReadFileText((Folder / "kemtutor").string());
        EXPECT_TRUE(tutorNow == "an older tutor" || tutorNow == tutor) << "kill " << kill;
        const std::string helpNow = ReadFileText((Folder / "kemtutor.html").string());
        EXPECT_TRUE(helpNow == "older help" || helpNow == help) << "kill " << kill;
        for (const std::string& name : Names(Folder))
            EXPECT_TRUE(name.starts_with("kemtutor") || name == "readme.txt" || name.starts_with("."))
                << name;
    }
    // The next installation that ends removes what the killed ones left, and nothing else.
    WriteFileText((Folder / ".kemtutor.notes").string(), "the teacher's own");
    // Six bytes after a file's name, but not six letters: no copy of the installer's.
    const std::string accented = ".kemtutor.rxn.ab\u00e9cd";
    WriteFileText((Folder / accented).string(), "the teacher's own");
    Install();
    EXPECT_EQ(Outcome.Failure, "");
    EXPECT_THAT(Names(Folder), ElementsAre(".kemtutor.notes", accented, "kemtutor", "kemtutor.hed",
                                           "kemtutor.html", "kemtutor.rxn", "readme.txt"));
}

} // namespace
