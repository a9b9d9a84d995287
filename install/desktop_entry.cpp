/*
 * Builds the texts of the menu files as plain strings and leaves writing them to the caller. A
 * folder and a file name are joined into a path, quoted as an Exec argument, escaped as a string
 * value and then set between fixed key lines. That order matters: a launcher undoes the string
 * escapes first and the quoting second.
 */
#include "install/desktop_entry.h"

namespace install {

namespace {

// The characters that make an Exec argument need quotes.
constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";

// A folder that already ends in a slash, such as "/", gets no second one.
std::string Path(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.ends_with('/'))
        path += '/';
    return path + std::string(name);
}

} // namespace

// For a value that is empty or all spaces, find_last_not_of gives npos and adding 1 wraps to 0, so
// every space is escaped. In "a b  " kept is 3: the space at index 1 stays, those at 3 and 4
// become "\s".
std::string EscapeString(std::string_view value) {
    // Readers trim the end of a line, so spaces that end the value are written as "\s".
    const std::size_t kept = value.find_last_not_of(' ') + 1;
    std::string escaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\')
            escaped += '\\';
        if (i >= kept)
            escaped += "\\s";
        else
            escaped += value[i];
    }
    return escaped;
}

std::string ExecArgument(std::string_view argument) {
    const bool quoted = argument.find_first_of(Reserved) != std::string_view::npos;
    std::string text = quoted ? "\"" : "";
    for (char c : argument) {
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\'))
            text += '\\';
        text += c;
    }
    if (quoted)
        text += '"';
    // The backslashes added above are doubled in turn: a$b is quoted as "a\$b" and stands in the
    // file as "a\\$b".
    return EscapeString(text);
}

std::string TutorEntry(std::string_view folder) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Kemtutor\n"
           "Exec=" +
           ExecArgument(Path(folder, "kemtutor")) + "\nPath=" + EscapeString(folder) +
           "\nIcon=" + std::string(IconName) + "\nTerminal=false\n";
}

std::string ReadMeEntry(std::string_view folder) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=ReadMe\n"
           "Exec=xdg-open " +
           ExecArgument(Path(folder, "readme.txt")) +
           "\nIcon=text-x-generic\n"
           "Terminal=false\n";
}

std::string MenuDirectory() {
    return "[Desktop Entry]\n"
           "Type=Directory\n"
           "Name=Kem Tutor\n"
           "Icon=" +
           std::string(IconName) + "\n";
}

std::string MergedMenu() {
    return "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
           "<Menu>\n"
           "  <Name>Applications</Name>\n"
           "  <Menu>\n"
           "    <Name>Kem Tutor</Name>\n"
           "    <Directory>" +
           std::string(MenuDirectoryName) +
           "</Directory>\n"
           "    <Include>\n"
           "      <Filename>" +
           std::string(TutorEntryName) +
           "</Filename>\n"
           "      <Filename>" +
           std::string(ReadMeEntryName) +
           "</Filename>\n"
           "    </Include>\n"
           "  </Menu>\n"
           "</Menu>\n";
}

} // namespace install
