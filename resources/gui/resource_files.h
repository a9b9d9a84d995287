#pragma once
// Paths of the program's compiled-in files: its pictures, all SVG so they scale, and the help
// viewer's own page about using help.

#include "platform/program_files.h"

#include <QString>

enum class TPicture {
    Title,       // shown at start-up
    CheckGlyph,  // on every dialog's OK button
    CancelGlyph, // on every dialog's Cancel button
    ProgramIcon, // the program's windows' icon
};

QString PicturePath(TPicture picture);
QString UsingHelpPath();

// What the platform layer shows of these.
platform::TProgramFiles KemTutorFiles();
