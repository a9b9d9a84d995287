#include "library/file_access.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFile(const std::string& path, std::string& reason) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        reason = std::strerror(error);
        errno = error;
        return -1;
    }
    struct stat info {};
    const bool examined = ::fstat(fd, &info) == 0;
    if (!examined || !S_ISREG(info.st_mode)) {
        const int error = !examined ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
        reason = error != 0 ? std::strerror(error) : "not a regular file";
        ::close(fd);
        // Never ENOENT: the caller may tell a missing file by errno.
        errno = error != 0 ? error : EINVAL;
        return -1;
    }
    return fd;
}

long ReadFull(int fd, void* bytes, std::size_t size) {
    auto* p = static_cast<unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, p + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

bool WriteAll(int fd, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadRest(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    long n;
    while ((n = ReadFull(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return n == 0;
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string& reason) {
    int fd = OpenRegularFile(path, reason);
    if (fd < 0) {
        reason = "cannot open " + path + ": " + reason;
        return false;
    }
    bool read = ReadRest(fd, text);
    int error = errno;
    ::close(fd);
    if (!read) {
        reason = "cannot read " + path + ": " + std::strerror(error);
        return false;
    }
    return true;
}

namespace {

// The name of the attempt-th temporary sibling of target.
std::string SiblingName(const std::filesystem::path& target, int attempt) {
    return target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// Where the file system allows it the new library is written to an unnamed file, named only just
// before the rename, so that a save killed half-way leaves nothing behind (only a kill during the
// naming itself leaves the finished copy); elsewhere to a named sibling. name stays empty while
// the file is unnamed.
int CreateNewFile(const std::filesystem::path& folder, const std::filesystem::path& target,
                  std::string& name) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    return CreateUnderFreeName([&target](int attempt) { return SiblingName(target, attempt); }, name);
}

// Gives an unnamed file a sibling name of its own; linkat never replaces an existing file.
bool NameNewFile(int fd, const std::filesystem::path& target, std::string& name) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = SiblingName(target, attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The teacher reads where, not "." for the folder the program started in.
std::string Shown(const std::filesystem::path& folder) {
    std::error_code ignored;
    const std::filesystem::path shown = std::filesystem::weakly_canonical(folder, ignored);
    return (shown.empty() ? folder : shown).string();
}

// Where the folder cannot be written but the file can, the file is rewritten in place. That is not
// atomic and is done in this case only, where the atomic save cannot be: every byte is written
// before the file is cut to its new length and flushed, so a failed write never leaves it cut short
// or empty, though it may hold part of the new library.
TWriteOutcome RewriteInPlace(const std::filesystem::path& target, const TWriter& write,
                             const TWritten& written) {
    int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure("cannot write " + target.string(), errno);
    const std::string what =
        "cannot rewrite " + target.string() + " in place (its folder cannot be written); it may be damaged";
    bool done = write(fd);
    const off_t length = done ? ::lseek(fd, 0, SEEK_CUR) : -1;
    done = length >= 0 && ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
    if (done && written)
        written(fd);
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    return done ? TWriteOutcome{} : Failure(what, error);
}

// Makes a new name in folder durable; the file has its name whether or not this succeeds.
void FlushFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

// The file a save replaces: path itself, or the end of its chain of symbolic links, so that the
// links stay.
std::filesystem::path ResolveLinks(std::filesystem::path path, std::error_code& error) {
    struct stat info {};
    for (int hops = 0; ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode); ++hops) {
        if (hops == 40) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            break;
        }
        std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

TWriteOutcome Failure(const std::string& what, int error) {
    return {false, what + ": " + std::strerror(error)};
}

// A file made by this call, under the first of the names nameOf(0) to nameOf(99) that did not
// exist before; -1 with errno set when there is none.
int CreateUnderFreeName(const std::function<std::string(int attempt)>& nameOf, std::string& name) {
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        name = nameOf(attempt);
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

TWriteOutcome ReplaceFile(const std::string& path, const TWriter& write, const TWritten& written) {
    std::error_code linkError;
    std::filesystem::path target = ResolveLinks(path, linkError);
    if (linkError)
        return Failure("cannot follow the link " + path, linkError.value());
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    // A device, FIFO or folder in the file's place is never replaced by a file.
    if (exists && !S_ISREG(old.st_mode))
        return {false, target.string() + " is not a regular file"};

    // The new file lives beside the target so that the rename stays on one file system.
    std::string temp;
    int fd = CreateNewFile(folder, target, temp);
    if (fd < 0) {
        int error = errno;
        if (exists && (error == EACCES || error == EPERM) && ::access(target.c_str(), W_OK) == 0)
            return RewriteInPlace(target, write, written);
        return Failure("cannot create a file in " + Shown(folder), error);
    }

    // Only a file this save made is ever removed.
    auto fail = [&](const std::string& what) {
        int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!temp.empty())
            ::unlink(temp.c_str());
        return Failure(what, error);
    };
    const std::string newFile = temp.empty() ? "the new file in " + Shown(folder) : temp;
    if (exists) {
        // The owner and group are kept where the process may set them, before the permission bits
        // that a change of owner would clear. Failing to keep them does not stop the save.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail("cannot set the permissions of " + newFile);
    }
    if (!write(fd))
        return fail("cannot write " + newFile);
    if (::fsync(fd) != 0)
        return fail("cannot flush " + newFile);
    if (written)
        written(fd);
    // Named only just before the rename, so that a kill leaves a stray file in as short a window
    // as can be; the flush has put the data on disk, so the close has nothing left to report.
    if (temp.empty() && !NameNewFile(fd, target, temp))
        return fail("cannot name the new file in " + Shown(folder));
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return fail("cannot replace " + target.string());
    ::close(fd);

    FlushFolder(folder);
    return {};
}

TWriteOutcome CreateWhereMissing(const std::string& path, std::string_view bytes) {
    bool existed = false;
    return CreateWhereMissing(path, bytes, static_cast<mode_t>(-1), existed);
}

// mode -1: the permissions of a new file, 0666 less the umask.
TWriteOutcome CreateWhereMissing(const std::string& path, std::string_view bytes, mode_t mode,
                                 bool& existed) {
    existed = false;
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string temp;
    const int fd = CreateNewFile(folder, target, temp);
    if (fd < 0)
        return Failure("cannot create a file in " + Shown(folder), errno);
    bool done = (mode == static_cast<mode_t>(-1) || ::fchmod(fd, mode) == 0) &&
                WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (done) {
        // link and linkat never replace what is there, not even a dangling link.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        done = (temp.empty() ? ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW)
                             : ::link(temp.c_str(), path.c_str())) == 0;
    }
    const int error = errno;
    ::close(fd);
    if (!temp.empty())
        ::unlink(temp.c_str());
    if (!done) {
        existed = error == EEXIST;
        return existed ? TWriteOutcome{} : Failure("cannot write " + path, error);
    }
    FlushFolder(folder);
    return {};
}

TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}
