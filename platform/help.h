#pragma once
// Help in an in-program viewer window, standing in for the system's help program.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

inline constexpr int HELP_QUIT = 2;    // close the viewer of the file
inline constexpr int HELP_INDEX = 3;   // show the file's first page
inline constexpr int HELP_KEY = 0x101; // show the file at the section named by the key

namespace platform {

// "name.hlp" is shown from name.html, found in the first of HelpFolders() that holds it;
// "WINHELP.HLP" is the viewer's own page about using help. A file that is not found is reported
// in the viewer's window. HELP_INDEX opens the viewer of the file, or brings it forward, on its
// first page, and HELP_KEY at the section whose id is key; HELP_QUIT closes it. The owner only
// places a new viewer: the viewer is a window of its own, which no dialog blocks.
void WinHelp(QWidget* owner, const QString& fileName, int command, const QString& key = {});
// F1 over owner: the program's help at section, or at its first page without one.
void ShowHelp(QWidget* owner, const QString& section);

// The installed data folder, ../share/kemtutor from the program: the help document and the samples.
QString InstalledDataFolder(const QString& programFolder = QCoreApplication::applicationDirPath());
// The working folder, the installed data folder, then the program's own folder; the program is
// this one unless a test lays out another.
QStringList HelpFolders(const QString& programFolder = QCoreApplication::applicationDirPath());
// The document for a help file name in the first of folders that holds it, or empty.
QString FindHelpFile(const QString& fileName, const QStringList& folders);

} // namespace platform
