#pragma once
// Paths of the program's compiled-in files: bitmaps 710 (title picture), 20 (check-mark glyph)
// and 24 (cancel glyph) and icon 1 (the program's icon), all SVG so they scale, and the help
// viewer's own page about using help.

#include "platform/program_files.h"

#include <QString>

// Throw std::out_of_range for an id that is not a resource.
QString BitmapPath(int id);
QString IconPath(int id);
QString UsingHelpPath();

// What the platform layer shows of these.
platform::TProgramFiles KemTutorFiles();
