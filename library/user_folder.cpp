#include "library/user_folder.h"

#include "library/file_access.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* SampleNames[] = {"kemtutor.rxn", "kemtutor.hed"};

// Copies from to to unless to exists: the target is created exclusively, so a file that appears
// there meanwhile is not replaced either, and a copy that fails half-way is removed.
bool CopyWhereMissing(const fs::path& from, const fs::path& to, std::string& reason) {
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST)
        return true;
    if (fd < 0) {
        reason = "cannot create " + to.string() + ": " + std::strerror(errno);
        return false;
    }
    std::string bytes;
    bool copied = ReadWholeFile(from.string(), bytes, reason);
    auto writeFailed = [&] {
        copied = false;
        reason = "cannot write " + to.string() + ": " + std::strerror(errno);
    };
    if (copied && !(WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0))
        writeFailed();
    if (::close(fd) != 0 && copied)
        writeFailed();
    if (!copied)
        ::unlink(to.c_str());
    return copied;
}

} // namespace

fs::path UserFolder(const char* dataHome, const char* home) {
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "kemtutor";
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local/share/kemtutor";
    return {};
}

bool PrepareUserFolder(const fs::path& folder, const fs::path& samples, std::string& reason) {
    if (folder.empty()) {
        reason = "neither XDG_DATA_HOME nor HOME names an absolute folder";
        return false;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        reason = "cannot make the folder " + folder.string() + ": " + error.message();
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        reason = "cannot write in the folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    for (const char* name : SampleNames) {
        const fs::path sample = samples / name;
        if (fs::exists(sample, error) && !CopyWhereMissing(sample, folder / name, reason))
            return false;
    }
    return true;
}
