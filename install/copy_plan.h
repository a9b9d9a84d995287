#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace install {

struct TFileToCopy {
    std::string_view Name;
    std::string_view Status; // shown while it is copied
    // The teacher's own once installed: one already in the folder is kept as it is.
    bool KeepExisting = false;
};

// The files an installation copies, in order.
inline constexpr std::array<TFileToCopy, 5> FilesToCopy{{
    {"kemtutor", "Copying kemtutor."},
    {"readme.txt", "Copying ReadMe.txt."},
    {"kemtutor.html", "Copying Kemtutor Help."},
    {"kemtutor.hed", "Copying Quiz Heading File.", true},
    {"kemtutor.rxn", "Copying reactions file.", true},
}};

// The bytes the files to be copied from source into folder take, those to be kept left out.
std::uintmax_t SpaceNeeded(const std::filesystem::path& source, const std::filesystem::path& folder);

struct TInstallOutcome {
    // Why it failed, "" when every file is in place or it was stopped.
    std::string Failure;
    // It was stopped before its end: it removed what it made, as a failed one does.
    bool Stopped = false;
    // The names of the files already in the folder that were kept.
    std::vector<std::string_view> Kept;
};

// "Installation process completed.", and which files were kept.
std::string CompletedText(const std::vector<std::string_view>& kept);
// What a failed installation tells the user.
std::string FailedText(std::string_view failure);

// Makes the folder (with its missing parents) and copies FilesToCopy into it from source in
// order, telling status each copied file's line first. Every file is copied beside its target
// first and takes its name only once all are copied. The first failure stops the installation
// and removes what it made, the folders included: the folder is left as it was. So does a stop,
// asked of stopped before each file and before the copies are named. A complete one also removes
// the copies an earlier installation killed before naming them left behind.
TInstallOutcome InstallFiles(
    const std::filesystem::path& source, const std::filesystem::path& folder,
    const std::function<void(std::string_view)>& status,
    const std::function<bool()>& stopped = [] { return false; });

} // namespace install
