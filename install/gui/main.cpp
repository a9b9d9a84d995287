// kemtutor-install: installs Kem Tutor from the files in the current folder.

#include "install/gui/install_window.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Installation of Kem Tutor");
    // Without a screen not even a message box can be shown: the reason goes to the error output.
    if (!QGuiApplication::primaryScreen()) {
        std::cerr << "The installation cannot start: the desktop has no screen to show it on.\n";
        return 1;
    }
    // Without a current folder every copy fails and says so.
    std::error_code error;
    install::TInstallWindow window(std::filesystem::current_path(error));
    window.showMaximized();
    const int result = QApplication::exec();
    return result != 0 ? result : window.ExitCode();
}
