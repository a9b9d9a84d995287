#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

namespace install {

class TCopyStatusWindow;
class TCopyThread;

// The installer's main window, "Installation of Kem Tutor": blue, with the title in red and the
// title picture at the bottom right. Its first paint starts the installation, which ends by
// closing the window. The files are copied beside the event loop; closing the window meanwhile
// stops the copy, and the installation ends as one cancelled.
class TInstallWindow : public QWidget {
public:
    // source: the folder the five files are copied from.
    explicit TInstallWindow(std::filesystem::path source);
    // Stops a copy still running and waits for it.
    ~TInstallWindow() override;

    const TCopyStatusWindow& CopyStatusWindow() const { return *CopyStatus; }
    // What the program ends with: 1 when the installation failed, else 0.
    int ExitCode() const { return Failed ? 1 : 0; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Paint();
    void Install();
    // The rest of the installation, once the copy has ended.
    void CopyEnded();
    // Asks for the folder until it is one whose free space can be told and the user goes on;
    // nothing when the user cancels.
    std::optional<std::string> ChooseFolder(const std::string& home);
    void Tell(const QString& text, const QString& caption, bool warning);

    std::filesystem::path Source;
    std::string Folder;
    QString FolderText;
    bool FirstPaint = true;
    bool Copying = false;
    bool Failed = false;
    TCopyStatusWindow* CopyStatus;
    TCopyThread* Copier;
};

} // namespace install
