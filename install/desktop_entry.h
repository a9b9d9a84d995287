#pragma once
// The texts of the desktop's application menu group: the two entries, the submenu's directory
// entry and the menu file that merges the submenu into the applications menu.

#include <string>
#include <string_view>

namespace install {

// A value of string type: each backslash doubled, spaces at its end as "\s". The folder rule
// keeps control characters out.
std::string EscapeString(std::string_view value);

// One argument of an Exec line: quoted when it holds a reserved character, with '"', '`', '$'
// and '\' escaped inside the quotes, then escaped as a string value. The folder rule keeps '%'
// out: launchers refuse the "%%" that would stand for it.
std::string ExecArgument(std::string_view argument);

// "Kemtutor": starts the tutor in the installation folder, so it finds its data files there.
std::string TutorEntry(std::string_view folder);
// "ReadMe": opens the folder's readme.txt in the desktop's default viewer.
std::string ReadMeEntry(std::string_view folder);
// The "Kem Tutor" submenu.
std::string MenuDirectory();
std::string MergedMenu();

// The files' names, and the theme name of the tutor's icon.
inline constexpr std::string_view TutorEntryName = "kemtutor.desktop";
inline constexpr std::string_view ReadMeEntryName = "kemtutor-readme.desktop";
inline constexpr std::string_view MenuDirectoryName = "kemtutor.directory";
inline constexpr std::string_view MergedMenuName = "kemtutor.menu";
inline constexpr std::string_view IconName = "kemtutor";

} // namespace install
