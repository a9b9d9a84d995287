/*
 * Turns the typed text into a folder path by examining strings alone, without looking at the disk.
 * InstallFolder expands the home folder before it checks for a percent sign and for length, so
 * those rules cover the home part too.
 */
#include "install/install_folder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace install {

namespace {

// The longest name of a file the installation makes in the folder: a copy before it is named.
constexpr std::size_t LongestFileName = sizeof(".kemtutor.html.XXXXXX") - 1;

// PATH_MAX counts the closing null, hence the >=. With Linux's 4096 and a longest file name of 21,
// a folder of 4073 bytes passes and one of 4074 does not.
bool TooLong(std::string_view folder) {
    if (folder.size() + 1 + LongestFileName >= PATH_MAX)
        return true;
    for (std::size_t start = 0; start < folder.size();) {
        // After the last slash find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        if (end - start > NAME_MAX)
            return true;
        start = end + 1;
    }
    return false;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (0xC2 0x80 to 0xC2 0x9F in UTF-8).
bool HoldsControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        // The upper bound lets 0xC2 0xA0, the no-break space, through.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

std::string HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

std::string InitialFolderText(std::string_view home) {
    return home.empty() ? "~/kemtutor" : std::string(home) + "/kemtutor";
}

TFolderChoice InstallFolder(std::string_view text, std::string_view home) {
    std::string folder;
    if (HoldsControl(text))
        return {"", NoPathText};
    // substr(1) keeps the slash: "~/kemtutor" with home "/home/u" gives "/home/u/kemtutor". An
    // unusable home ends in NoPathText.
    if (text.starts_with("~/") && home.starts_with('/') && !HoldsControl(home))
        folder = std::string(home) + std::string(text.substr(1));
    else if (text.starts_with('/'))
        folder = text;
    else
        return {"", NoPathText};
    if (folder.find('%') != std::string::npos)
        return {"", PercentText};
    if (TooLong(folder))
        return {"", TooLongText};
    return {folder, ""};
}

} // namespace install
