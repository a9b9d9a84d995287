#pragma once
// The installation folder as the user types it: an absolute path, or one that starts with "~/"
// for the home folder.

#include <string>
#include <string_view>

namespace install {

inline constexpr const char* NoPathText = "Path does not exist.";
inline constexpr const char* PercentText =
    "The desktop's menu cannot start a program from a folder whose name holds a %. Choose a name "
    "without it.";
inline constexpr const char* TooLongText = "The folder name is too long.";

// The home folder: $HOME, else the password database's entry for this user.
std::string HomeFolder();

// What the folder text starts as: the home folder followed by "/kemtutor", or "~/kemtutor" without
// a home folder.
std::string InitialFolderText(std::string_view home);

struct TFolderChoice {
    std::string Folder;
    std::string Problem; // why the text names no folder to install into; "" when it does

    bool operator==(const TFolderChoice&) const = default;
};

// The folder a text names. NoPathText when it is not absolute or holds a control character (a
// line break would end the line of a menu entry written from it); PercentText for a '%', which a
// menu entry's Exec line cannot hold; TooLongText when a name in it, or a file to be made in it,
// is longer than the system takes.
TFolderChoice InstallFolder(std::string_view text, std::string_view home);

} // namespace install
