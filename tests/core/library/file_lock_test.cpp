#include "library/file_lock.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Another process holds the lock: the wait ends after about two seconds, through a symbolic link
// too, as it is the same lock, and for kemtutor-rxn import; once the holder is killed the lock is
// free at once.
TEST(FileLock, IsWaitedForBrieflyAndAKilledHolderLeavesNoLock) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    WriteFileText(path, "library");
    std::filesystem::create_symlink("kemtutor.rxn", temp.File("link.rxn"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const TFileLock lock(path);
        const char held = lock.Status() == TFileLock::TStatus::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    // kemtutor-rxn import gives up too, meanwhile, and writes nothing.
    WriteFileText(temp.File("one.tsv"), "redox\tFe3+ -> Fe2+\tFe^3+ -> Fe^2+\n");
    int importExit = -1;
    std::thread import([&] {
        const std::string command = std::string("'") + KEM_RXN_TOOL + "' import '" + temp.File("one.tsv") +
                                    "' '" + path + "' 2>'" + temp.File("err") + "'";
        importExit = std::system(command.c_str());
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TFileLock(temp.File("link.rxn")).Status(), TFileLock::TStatus::Busy);
    const auto waited = std::chrono::steady_clock::now() - start;
    import.join();
    EXPECT_TRUE(WIFEXITED(importExit) && WEXITSTATUS(importExit) == 1);
    EXPECT_EQ(ReadFileText(temp.File("err")),
              "kemtutor-rxn: kemtutor.rxn is being saved by another program; try again\n");
    EXPECT_EQ(ReadFileText(path), "library");
    EXPECT_GE(waited, 1900ms);
    EXPECT_LT(waited, 4s);
    EXPECT_EQ(TFileLock::BusyReason(path), "kemtutor.rxn is being saved by another program; try again");

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(TFileLock(path).Status(), TFileLock::TStatus::Held);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Something other than a file in the lock file's place, such as a FIFO, is not waited on: the lock
// is taken on the file itself at once.
TEST(FileLock, AFifoInPlaceOfTheLockFileIsNotWaitedOn) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.ticks");
    WriteFileText(path, "ticks");
    ASSERT_EQ(::mkfifo(temp.File(".kemtutor.ticks.lock").c_str(), 0600), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10); // a lock that waits for a writer of the FIFO ends the child here
        const TFileLock lock(path);
        ::_exit(lock.Status() == TFileLock::TStatus::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

} // namespace
