#include "library/user_folder.h"

#include <cstdlib>

#include "library/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* SampleNames[] = {"kemtutor.rxn", "kemtutor.hed"};

// Copies from to to unless to exists; a file that appears there meanwhile is not replaced either.
// The copy takes its name only once it is whole, so a kill half-way never leaves a cut library
// that later starts would keep as the teacher's own.
bool CopyWhereMissing(const fs::path& from, const fs::path& to, std::string& reason) {
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0)
        return true;
    std::string bytes;
    if (!ReadWholeFile(from.string(), bytes, reason))
        return false;
    const TWriteOutcome outcome = CreateWhereMissing(to.string(), bytes);
    if (!outcome.Sound)
        reason = outcome.Reason;
    return outcome.Sound;
}

} // namespace

fs::path UserFolder(const char* dataHome, const char* home) {
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "kemtutor";
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local/share/kemtutor";
    return {};
}

bool PrepareUserFolder(const fs::path& folder, const std::vector<fs::path>& sampleFolders,
                       std::string& reason) {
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
        const auto samples =
            std::find_if(sampleFolders.begin(), sampleFolders.end(),
                         [&](const fs::path& samples) { return fs::exists(samples / name, error); });
        if (samples != sampleFolders.end() && !CopyWhereMissing(*samples / name, folder / name, reason))
            return false;
    }
    // Without a library the program could only say twice that it cannot open one.
    struct stat info {};
    if (::lstat((folder / SampleNames[0]).c_str(), &info) == 0)
        return true;
    reason = "no sample library " + std::string(SampleNames[0]) + " was found to copy into " +
             folder.string() + "; looked in";
    for (std::size_t i = 0; i < sampleFolders.size(); ++i)
        reason += (i == 0 ? " " : i + 1 == sampleFolders.size() ? " and " : ", ") + sampleFolders[i].string();
    return false;
}

std::filesystem::path UserFolder() { return UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }
