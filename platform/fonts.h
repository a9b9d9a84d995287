#pragma once
// The font names the program's resources ask for, mapped to this desktop's fonts.

#include <QFont>

#include <string_view>

namespace platform {

// "MS Sans Serif", "System", "HELV" and an empty name give the desktop's UI font, "Courier" and
// "Courier New" its fixed-pitch font; any other name is asked for as it stands. A point size of 0
// keeps the mapped font's own size.
QFont MapFont(std::string_view faceName, int pointSize);

} // namespace platform
