#include "platform/help.h"

#include "platform/help_viewer.h"
#include "platform/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <map>

namespace platform {

namespace {

// The viewers that are open, by help file name; the file system's names were not case-sensitive.
std::map<QString, QPointer<THelpViewer>>& Viewers() {
    static std::map<QString, QPointer<THelpViewer>> viewers;
    return viewers;
}

} // namespace

QString InstalledDataFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + "/../share/kemtutor");
}

QStringList HelpFolders(const QString& programFolder) {
    return {QDir::currentPath(), InstalledDataFolder(programFolder), programFolder};
}

QString FindHelpFile(const QString& fileName, const QStringList& folders) {
    QString document = fileName;
    if (document.endsWith(".hlp", Qt::CaseInsensitive))
        document.chop(4);
    document += ".html";
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(document));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

void WinHelp(QWidget* owner, const QString& fileName, int command, const QString& key) {
    QPointer<THelpViewer>& viewer = Viewers()[fileName.toLower()];
    if (command == HELP_QUIT) {
        delete viewer.data();
        return;
    }
    if (command != HELP_INDEX && command != HELP_KEY)
        return;
    if (!viewer) {
        viewer = new THelpViewer(fileName, owner);
        for (const auto& [name, other] : Viewers())
            if (other && other != viewer && other->isVisible()) {
                viewer->PlaceBeside(*other);
                break;
            }
    }
    viewer->Show(command == HELP_KEY ? key : QString());
}

void ShowHelp(QWidget* owner, const QString& section) {
    WinHelp(owner, ProgramFiles().HelpFile, section.isEmpty() ? HELP_INDEX : HELP_KEY, section);
}

} // namespace platform
