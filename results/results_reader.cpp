#include "results/results_reader.h"

#include "library/file_access.h"
#include "results/results_format.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole of the file at path into bytes, whose storage the next file reuses.
bool ReadBytes(const std::string& path, std::string& bytes, std::string& reason) {
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0)
        return false;
    struct stat info {};
    bool read = ::fstat(fd, &info) == 0;
    if (read && static_cast<std::size_t>(info.st_size) > MostResultsBytes) {
        reason = "larger than " + std::to_string(MostResultsBytes / (1024 * 1024)) + " MiB";
        ::close(fd);
        return false;
    }
    // One byte more than the size seen, so that a file grown meanwhile is seen to be.
    bytes.resize(read ? static_cast<std::size_t>(info.st_size) + 1 : 0);
    const long got = read ? ReadFull(fd, bytes.data(), bytes.size()) : -1;
    const int error = errno;
    ::close(fd);
    if (got < 0) {
        reason = std::strerror(error);
        return false;
    }
    if (static_cast<std::size_t>(got) == bytes.size()) {
        reason = "changed while it was read";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(got));
    return true;
}

} // namespace

void ReadResultsFiles(const std::vector<std::string>& files,
                      const std::function<void(const std::string& file, const TQuizRecord& quiz)>& take,
                      std::vector<TSkippedFile>& skipped) {
    std::string bytes;
    std::string reason;
    TQuizRecord quiz;
    for (const std::string& file : files) {
        if (ReadBytes(file, bytes, reason) && ParseResults(bytes, quiz, reason))
            take(file, quiz);
        else
            skipped.push_back({file, reason});
    }
}
