#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace install {

struct TFileToCopy {
    std::string_view Name;
    std::string_view Status; // shown while it is copied
};

// The files an installation copies, in order.
inline constexpr std::array<TFileToCopy, 5> FilesToCopy{{
    {"kemtutor", "Copying kemtutor."},
    {"readme.txt", "Copying ReadMe.txt."},
    {"kemtutor.html", "Copying Kemtutor Help."},
    {"kemtutor.hed", "Copying Quiz Heading File."},
    {"kemtutor.rxn", "Copying reactions file."},
}};

// Makes the folder (with its missing parents; when that fails the first copy says why) and
// copies FilesToCopy into it from source in order, telling status each file's line first. Stops
// at the first failure and returns its reason; "" when every file is in place.
std::string InstallFiles(const std::filesystem::path& source, const std::filesystem::path& folder,
                         const std::function<void(std::string_view)>& status);

} // namespace install
