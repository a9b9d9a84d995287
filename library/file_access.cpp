#include "library/file_access.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFile(const std::string& path, std::string& reason) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    const bool examined = ::fstat(fd, &info) == 0;
    if (!examined || !S_ISREG(info.st_mode)) {
        reason = !examined               ? std::strerror(errno)
                 : S_ISDIR(info.st_mode) ? std::strerror(EISDIR)
                                         : "not a regular file";
        ::close(fd);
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

bool ReadWholeFile(const std::string& path, std::string& text, std::string& reason) {
    int fd = OpenRegularFile(path, reason);
    if (fd < 0) {
        reason = "cannot open " + path + ": " + reason;
        return false;
    }
    text.clear();
    char buffer[65536];
    long n;
    while ((n = ReadFull(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    int error = errno;
    ::close(fd);
    if (n < 0) {
        reason = "cannot read " + path + ": " + std::strerror(error);
        return false;
    }
    return true;
}
