#include "install/new_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace install {

namespace fs = std::filesystem;

namespace {

// The mode open() would give a new file: 0666 less the umask, which can only be read by setting it.
mode_t NewFileMode(bool runnable) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    // Run bits for each class that may read it, as chmod +x gives them.
    if (runnable)
        mode |= (mode & 0444) >> 2;
    return mode;
}

} // namespace

std::string Cannot(std::string_view what, const fs::path& file, std::string_view why) {
    return "cannot " + std::string(what) + " " + file.string() + ": " + std::string(why);
}

std::string WriteBytes(int fd, std::string_view bytes, const fs::path& target) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Cannot("write", target, std::strerror(n == 0 ? EIO : errno));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::string CreateBeside(const fs::path& target, int& fd, fs::path& created) {
    std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return Cannot("write", target, std::strerror(errno));
    created = name;
    return {};
}

std::string FinishFile(int fd, const fs::path& target, bool runnable) {
    // A write the disk refuses late is reported by fsync or close; both are asked.
    const bool synced = ::fchmod(fd, NewFileMode(runnable)) == 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !synced)
        return Cannot("write", target, std::strerror(synced ? errno : error));
    return {};
}

std::string WriteAtomically(const fs::path& target, std::string_view bytes) {
    int fd = -1;
    fs::path created;
    if (std::string failure = CreateBeside(target, fd, created); !failure.empty())
        return failure;
    std::string failure = WriteBytes(fd, bytes, target);
    if (failure.empty())
        failure = FinishFile(fd, target, false);
    else
        ::close(fd);
    if (failure.empty() && ::rename(created.c_str(), target.c_str()) != 0)
        failure = Cannot("write", target, std::strerror(errno));
    if (!failure.empty())
        ::unlink(created.c_str());
    return failure;
}

} // namespace install
