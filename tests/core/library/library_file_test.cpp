#include "library/library_file.h"

#include "library/file_lock.h"
#include "make_reaction.h"
#include "other_user.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TReactionList OneReaction(const char* question) {
    TReactionList list;
    list.push_back(MakeReaction(question, rtRedox, {{"Fe", 3}}, {{"Fe", 2}}));
    return list;
}

std::vector<std::string> Questions(const std::string& path) {
    TReactionList list;
    EXPECT_EQ(ReadReactionFile(path, list).Status, TReadStatus::Sound);
    std::vector<std::string> questions;
    for (const auto& reaction : list)
        questions.emplace_back(reaction->Question);
    return questions;
}

// body run in a child process.
pid_t Spawn(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    return child;
}

// The child's exit code, -1 when it did not end by itself.
int ExitOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Another program writes the file; keepTime gives it back its old modification time, as a coarse
// clock would show it.
void WriteBehind(const std::string& path, const char* question, bool keepTime) {
    struct stat before {};
    ::stat(path.c_str(), &before);
    ASSERT_TRUE(WriteReactionFile(path, OneReaction(question)).Sound);
    if (keepTime) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
}

// A save that writes only over the file as last read or written: Saved when it was so.
TSaveStatus SaveIfUnchanged(TLibraryFile& file) {
    return file.Save(OneReaction("ours"), TSaveMode::IfUnchanged).Status;
}

TEST(LibraryFile, ASaveLeavesAloneAFileAnotherProgramWrote) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    ASSERT_TRUE(WriteReactionFile(path, OneReaction("ours")).Sound);
    for (const bool keepTime : {false, true}) {
        TLibraryFile file(path);
        TReactionList list;
        file.Load(list);
        // The same size, and with keepTime the same time: only the contents tell.
        WriteBehind(path, keepTime ? "oth2" : "othr", keepTime);
        EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::ChangedOnDisk) << keepTime;
        EXPECT_THAT(Questions(path), testing::ElementsAre(keepTime ? "oth2" : "othr"));
        // Its own save is the file as it now stands.
        ASSERT_EQ(file.Save(list, TSaveMode::Overwrite).Status, TSaveStatus::Saved);
        EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::Saved) << keepTime;
    }
}

TEST(LibraryFile, AFileMadeOrRemovedSinceTheLoadIsAChange) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    TLibraryFile file(path);
    TReactionList list;
    EXPECT_EQ(file.Load(list).Status, TReadStatus::CannotOpen);
    WriteBehind(path, "theirs", false);
    EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::ChangedOnDisk);
    std::remove(path.c_str());
    EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::Saved); // missing then and now
    std::remove(path.c_str());
    EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::ChangedOnDisk);
    // A failed save leaves what it knew of the file as it was.
    ::mkdir(path.c_str(), 0755);
    EXPECT_EQ(file.Save(list, TSaveMode::Overwrite).Status, TSaveStatus::Failed);
    ::rmdir(path.c_str());
    EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::ChangedOnDisk);
}

// The load takes its stamp from the bytes it reads: whatever the file holds beyond its records, or
// short of them, the file left alone is unchanged.
TEST(LibraryFile, ALoadedFileLeftAloneIsUnchangedWhateverItHolds) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    ASSERT_TRUE(WriteReactionFile(path, OneReaction("ours")).Sound);
    const std::string records = ReadFileText(path);
    for (const std::string& bytes : {records, records + "trailing bytes", records.substr(0, 100),
                                     std::string("\x01"), std::string(), std::string(70000, 'x')}) {
        WriteFileText(path, bytes);
        TLibraryFile file(path);
        TReactionList list;
        file.Load(list);
        EXPECT_EQ(SaveIfUnchanged(file), TSaveStatus::Saved) << bytes.size() << " bytes";
    }
}

// One of two programs adding to one library, as the editor saves: each save checks under the lock
// that the file is as last read or written; where another program wrote it, the file is read
// afresh and the additions not saved yet are made again on it.
int AddOneByOne(const std::string& path, const std::string& name, int count) {
    TLibraryFile file(path);
    TReactionList list;
    if (file.Load(list).Status != TReadStatus::Sound)
        return 10;
    std::vector<std::string> unsaved;
    for (int i = 0; i < count; ++i) {
        unsaved.push_back(name + std::to_string(i));
        list.push_back(MakeReaction(unsaved.back(), rtRedox));
        for (;;) {
            const TSaveOutcome outcome = file.Save(list, TSaveMode::IfUnchanged);
            if (outcome.Status == TSaveStatus::Saved)
                break;
            // The other may save again and again while this one polls: try again, as a teacher
            // told so would.
            if (outcome.Status == TSaveStatus::Failed && outcome.Reason == TFileLock::BusyReason(path))
                continue;
            if (outcome.Status == TSaveStatus::Failed)
                return 11;
            list.clear();
            if (file.Load(list).Status != TReadStatus::Sound)
                return 12;
            for (const std::string& question : unsaved)
                list.push_back(MakeReaction(question, rtRedox));
        }
        unsaved.clear();
    }
    return 0;
}

TEST(LibraryFile, TwoProgramsAddingAtOnceLoseNothing) {
    constexpr int Adds = 500;
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    ASSERT_TRUE(WriteReactionFile(path, {}).Sound);
    const pid_t first = Spawn([&] { return AddOneByOne(path, "a", Adds); });
    const pid_t second = Spawn([&] { return AddOneByOne(path, "b", Adds); });
    EXPECT_EQ(ExitOf(first), 0);
    EXPECT_EQ(ExitOf(second), 0);
    std::vector<std::string> questions = Questions(path);
    std::vector<std::string> expected;
    for (const char* name : {"a", "b"})
        for (int i = 0; i < Adds; ++i)
            expected.push_back(name + std::to_string(i));
    std::sort(questions.begin(), questions.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(questions, expected);
}

// Another writer starts while a save is between its check and its write: it waits for the lock,
// writes once the save is done, and its file is then found changed, never written over. The
// writer is another copy of the program, or kemtutor-rxn import.
TEST(LibraryFile, AWriterStartedDuringASaveWaitsAndItsFileIsNeverWrittenOver) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    WriteFileText(temp.File("theirs.tsv"), ExportLibraryText(OneReaction("theirs")));
    const std::function<int()> writers[] = {
        [&] {
            return TLibraryFile(path).Save(OneReaction("theirs"), TSaveMode::Overwrite).Status ==
                           TSaveStatus::Saved
                       ? 0
                       : 1;
        },
        [&] {
            const std::string command =
                std::string("'") + KEM_RXN_TOOL + "' import '" + temp.File("theirs.tsv") + "' '" + path + "'";
            return std::system(command.c_str()) == 0 ? 0 : 1;
        },
    };
    for (const auto& writer : writers) {
        ASSERT_TRUE(WriteReactionFile(path, OneReaction("first")).Sound);
        TLibraryFile file(path);
        TReactionList list;
        file.Load(list);
        // A thread, not a child process: a child would share the lock this save holds.
        std::thread other;
        std::atomic<int> exit{-1};
        bool waited = false;
        file.AtStep = [&](TLibraryFile::TSaveStep step) {
            if (step != TLibraryFile::TSaveStep::Checked)
                return;
            other = std::thread([&] { exit = writer(); });
            // Time enough to write, were it not made to wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            waited = exit == -1;
        };
        EXPECT_EQ(file.Save(OneReaction("ours"), TSaveMode::IfUnchanged).Status, TSaveStatus::Saved);
        file.AtStep = {};
        other.join();
        EXPECT_TRUE(waited);
        EXPECT_EQ(exit, 0);
        EXPECT_THAT(Questions(path), testing::ElementsAre("theirs"));
        EXPECT_EQ(file.Save(OneReaction("ours again"), TSaveMode::IfUnchanged).Status,
                  TSaveStatus::ChangedOnDisk);
        EXPECT_THAT(Questions(path), testing::ElementsAre("theirs"));
    }
}

// A program that takes no lock (an older one, or one on a file system without locks) writes the
// library just after this save's file took its name: the save knows its own file by the bytes it
// wrote, so the next save finds the other's file changed instead of taking it for its own.
TEST(LibraryFile, AFileWrittenJustAfterASaveIsNotTakenForItsOwn) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    ASSERT_TRUE(WriteReactionFile(path, OneReaction("first")).Sound);
    TLibraryFile file(path);
    TReactionList list;
    file.Load(list);
    file.AtStep = [&](TLibraryFile::TSaveStep step) {
        if (step == TLibraryFile::TSaveStep::Replaced) {
            EXPECT_TRUE(WriteReactionFile(path, OneReaction("theirs")).Sound);
        }
    };
    EXPECT_EQ(file.Save(OneReaction("ours"), TSaveMode::IfUnchanged).Status, TSaveStatus::Saved);
    file.AtStep = {};
    EXPECT_EQ(file.Save(OneReaction("ours again"), TSaveMode::IfUnchanged).Status,
              TSaveStatus::ChangedOnDisk);
    EXPECT_THAT(Questions(path), testing::ElementsAre("theirs"));
}

// A library that is there but cannot be read is never written over, however the save is asked
// for, and the refusal says why; once it is gone, a save may make it afresh.
TEST(LibraryFile, ALibraryThatCannotBeReadIsNeverWrittenOver) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    struct {
        const char* Name;
        std::function<void()> Make;
        std::string Path;
        std::string Reason;
    } cases[] = {
        {"a folder", [&] { ::mkdir(path.c_str(), 0755); }, path, "Is a directory"},
        {"a FIFO", [&] { ::mkfifo(path.c_str(), 0644); }, path, "not a regular file"},
        {"an I/O error", [] {}, "/proc/self/mem", "Input/output error"},
    };
    for (const auto& c : cases) {
        c.Make();
        TLibraryFile file(c.Path);
        TReactionList list;
        EXPECT_NE(file.Load(list).Status, TReadStatus::Sound) << c.Name;
        for (const TSaveMode mode : {TSaveMode::IfUnchanged, TSaveMode::Overwrite}) {
            const TSaveOutcome outcome = file.Save(OneReaction("ours"), mode);
            EXPECT_EQ(outcome.Status, TSaveStatus::Failed) << c.Name;
            EXPECT_EQ(outcome.Reason, "cannot save over " + c.Path + ", which cannot be read: " + c.Reason)
                << c.Name;
        }
        if (c.Path != path)
            continue;
        std::filesystem::remove(path);
        EXPECT_EQ(file.Save(OneReaction("ours"), TSaveMode::IfUnchanged).Status, TSaveStatus::Saved)
            << c.Name;
        EXPECT_THAT(Questions(path), testing::ElementsAre("ours")) << c.Name;
        std::filesystem::remove(path);
    }
}

// A write-only library in a folder all may write: a user who may not read it reads why, and
// neither a save nor an overwrite replaces it; once it can be read it is a change, to load first.
TEST(LibraryFile, ALibraryThatMayNotBeReadIsNeverWrittenOver) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    TReactionList three;
    for (const char* question : {"one", "two", "three"})
        three.push_back(MakeReaction(question, rtRedox));
    ASSERT_TRUE(WriteReactionFile(path, three).Sound);
    ::chmod(temp.Path.c_str(), 0777);
    ::chmod(path.c_str(), 0222);
    TLibraryFile file(path);
    EXPECT_EQ(RunAsOtherUser([&] {
                  TReactionList list;
                  const TReadOutcome load = file.Load(list);
                  if (load.Status != TReadStatus::CannotOpen || load.Reason != "Permission denied")
                      return 1;
                  for (const TSaveMode mode : {TSaveMode::IfUnchanged, TSaveMode::Overwrite})
                      if (file.Save(OneReaction("ours"), mode).Reason !=
                          "cannot save over " + path + ", which cannot be read: Permission denied")
                          return 2;
                  return 0;
              }),
              0);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(file.Save(OneReaction("ours"), TSaveMode::IfUnchanged).Status, TSaveStatus::ChangedOnDisk);
    EXPECT_THAT(Questions(path), testing::ElementsAre("one", "two", "three"));
}

} // namespace
