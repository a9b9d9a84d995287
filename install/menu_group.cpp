/*
 * Finds the user's XDG folders and writes the five files of the menu group beneath them.
 * CreateMenuGroup builds every text first, then writes file by file through Write, which makes
 * missing parent folders, and stops at the first failure; files written before it stay.
 */
#include "install/menu_group.h"

#include "install/desktop_entry.h"
#include "install/new_file.h"

#include <cstdlib>

namespace install {

namespace fs = std::filesystem;

namespace {

// An unset or empty variable takes the fallback as well: home "/home/u" with ".config" gives
// "/home/u/.config".
fs::path XdgFolder(const char* variable, std::string_view home, std::string_view fallback) {
    // A relative value is not valid and is passed over, as the base directory rules say.
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    return fs::path(home) / fallback;
}

std::string Write(const fs::path& file, std::string_view text) {
    std::error_code error;
    // A folder that already exists is no error here, so installing again simply replaces the
    // files.
    if (fs::create_directories(file.parent_path(), error); error)
        return Cannot("create the folder", file.parent_path(), error.message());
    return WriteAtomically(file, text);
}

} // namespace

TXdgFolders XdgFolders(std::string_view home) {
    return {XdgFolder("XDG_DATA_HOME", home, ".local/share"), XdgFolder("XDG_CONFIG_HOME", home, ".config")};
}

std::string CreateMenuGroup(std::string_view folder, const TXdgFolders& xdg, std::string_view icon) {
    const fs::path applications = xdg.DataHome / "applications";
    // The merged menu stands last, so the icon, the entries and the directory entry are on disk
    // before it.
    const std::pair<fs::path, std::string> files[] = {
        {xdg.DataHome / "icons/hicolor/scalable/apps" / (std::string(IconName) + ".svg"), std::string(icon)},
        {applications / TutorEntryName, TutorEntry(folder)},
        {applications / ReadMeEntryName, ReadMeEntry(folder)},
        {xdg.DataHome / "desktop-directories" / MenuDirectoryName, MenuDirectory()},
        {xdg.ConfigHome / "menus/applications-merged" / MergedMenuName, MergedMenu()},
    };
    for (const auto& [file, text] : files)
        if (std::string failure = Write(file, text); !failure.empty())
            return failure;
    return {};
}

std::string MenuFailedText(std::string_view failure) {
    // The full stop is added here, so failure should come without one.
    return "Kem Tutor was installed, but its group could not be added to the desktop's menu: " +
           std::string(failure) + ".";
}

} // namespace install
