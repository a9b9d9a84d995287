#include "results/results_folder.h"

#include "library/file_lock.h"
#include "library/settings.h"
#include "results/results_format.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path LibraryFolder(const std::string& libraryPath) {
    const std::filesystem::path folder = std::filesystem::path(libraryPath).parent_path();
    return folder.empty() ? "." : folder;
}

std::string SettingsPath(const std::string& libraryPath) {
    return (LibraryFolder(libraryPath) / SettingsFileName).string();
}

} // namespace

TResultsFolder ResultsFolderOf(const std::string& libraryPath) {
    const std::string named = TSettings::Read(SettingsPath(libraryPath)).Text(ResultsFolderSetting);
    if (named.empty())
        return {LibraryFolder(libraryPath) / DefaultResultsFolder, false};
    return {LibraryFolder(libraryPath) / named, true};
}

TWriteOutcome NameResultsFolder(const std::string& libraryPath, const std::string& folder) {
    if (folder.find_first_of("\r\n") != std::string::npos)
        return {false, "a folder name with a line break cannot be kept"};
    const std::string path = SettingsPath(libraryPath);
    const TFileLock lock(path);
    if (lock.Status() == TFileLock::TStatus::Busy)
        return {false, TFileLock::BusyReason(path)};
    std::string reason;
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0 && errno != ENOENT)
        return {false, "cannot read " + path + ": " + reason};
    if (fd >= 0)
        ::close(fd);
    TSettings settings = TSettings::Read(path);
    settings.SetText(ResultsFolderSetting, folder);
    return settings.Write(path);
}

bool ListResultsFolder(const std::filesystem::path& folder, std::vector<std::string>& files,
                       std::vector<TSkippedFile>& skipped, std::string& reason) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        reason = "cannot list " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    const std::string leftOver = std::string(ResultsExtension) + ".tmp-";
    std::vector<std::string> names;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name.starts_with('.'))
            continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
            continue;
        names.push_back(name);
    }
    ::closedir(dir);
    if (error != 0) {
        reason = "cannot list " + folder.string() + ": " + std::strerror(error);
        return false;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = (folder / name).string();
        if (name.find(leftOver) != std::string::npos)
            skipped.push_back({path, "left by a save that was cut off"});
        else
            files.push_back(path);
    }
    return true;
}
