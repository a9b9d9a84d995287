#include "library/file_lock.h"

#include "library/file_access.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto Wait = std::chrono::seconds(2);
constexpr auto Poll = std::chrono::milliseconds(10);

// The lock file of target, or, where none can be made (a folder the user may not write) or
// something else is in its place (a FIFO, opened without waiting for a writer), target itself: a
// save there can only rewrite the file in place, so every writer locks the same file.
int OpenLockFile(const std::filesystem::path& target) {
    const std::filesystem::path lockFile =
        target.parent_path() / ("." + target.filename().string() + ".lock");
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        return fd;
    if (fd >= 0)
        ::close(fd);
    return ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

TFileLock::TFileLock(const std::string& path) {
    std::error_code linkError;
    const std::filesystem::path target = ResolveLinks(path, linkError);
    // Nothing but a regular file is ever replaced, so a folder, FIFO or device needs no lock file.
    struct stat info {};
    if (linkError || (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) ||
        (Fd = OpenLockFile(target)) < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + Wait;
    for (;;) {
        if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) {
            LockStatus = TStatus::Held;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(Poll);
    }
    // Any other error (ENOLCK, EINVAL, EOPNOTSUPP) is a file system whose locks do not work.
    LockStatus = errno == EWOULDBLOCK ? TStatus::Busy : TStatus::Unsupported;
    ::close(Fd);
    Fd = -1;
}

TFileLock::~TFileLock() {
    // Closing the only descriptor of the lock file releases the lock.
    if (Fd >= 0)
        ::close(Fd);
}

std::string TFileLock::BusyReason(const std::string& path) {
    return std::filesystem::path(path).filename().string() + " is being saved by another program; try again";
}
