#include "install/install_folder.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace install {

namespace {

// Counts the characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (0xC2 0x80 to 0xC2 0x9F in UTF-8).
bool HoldsControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

std::string InitialFolderText(std::string_view home) {
    std::string text = std::string(home) + "/kemtutor";
    if (home.empty() || CharacterCount(text) > MaxFolderText)
        return "~/kemtutor";
    return text;
}

std::optional<std::string> InstallFolder(std::string_view text, std::string_view home) {
    if (HoldsControl(text))
        return std::nullopt;
    if (text.starts_with("~/") && home.starts_with('/') && !HoldsControl(home))
        return std::string(home) + std::string(text.substr(1));
    if (text.starts_with('/'))
        return std::string(text);
    return std::nullopt;
}

} // namespace install
