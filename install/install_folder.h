#pragma once
// The installation folder as the user types it: an absolute path, or one that starts with "~/"
// for the home folder.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace install {

// The most characters the folder text holds.
inline constexpr std::size_t MaxFolderText = 100;

// The home folder: $HOME, else the password database's entry for this user.
std::string HomeFolder();

// What the folder text starts as: the home folder followed by "/kemtutor", or "~/kemtutor" when
// that would not fit in MaxFolderText characters.
std::string InitialFolderText(std::string_view home);

// The folder a text names, or nothing when it is not absolute or holds a control character (a
// line break would end the line of a menu entry written from it).
std::optional<std::string> InstallFolder(std::string_view text, std::string_view home);

} // namespace install
