#pragma once
// The "Kem Tutor" group of the desktop's application menu, written into the user's XDG folders.

#include <filesystem>
#include <string>
#include <string_view>

namespace install {

struct TXdgFolders {
    std::filesystem::path DataHome;   // entries, the submenu's directory entry, the icon
    std::filesystem::path ConfigHome; // the merged menu file
};

// $XDG_DATA_HOME and $XDG_CONFIG_HOME where they are absolute, else ~/.local/share and ~/.config.
TXdgFolders XdgFolders(std::string_view home);

// Writes the two entries for the installation folder, the submenu and the tutor's icon (SVG).
// Returns why it failed, or "".
std::string CreateMenuGroup(std::string_view folder, const TXdgFolders& xdg, std::string_view icon);
// What the user is told when the files are in place but CreateMenuGroup failed.
std::string MenuFailedText(std::string_view failure);

} // namespace install
