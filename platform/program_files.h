#pragma once
// The pictures and pages this layer shows, handed over by the program before it builds any window:
// the layer itself holds no files of the program's.

#include <QString>

namespace platform {

struct TProgramFiles {
    QString CheckGlyph;    // on button 1 of every dialog
    QString CancelGlyph;   // on button 2 of every dialog
    QString TitlePicture;  // shown at start-up
    QString UsingHelpPage; // the help viewer's page about itself, compiled in (":/...")
    QString HelpFile;      // the program's help, as WinHelp names it
};

void UseProgramFiles(TProgramFiles files);
const TProgramFiles& ProgramFiles();

} // namespace platform
