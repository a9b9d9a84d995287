// kemtutor-install: installs Kem Tutor from the files in the current folder.

#include "install/gui/install_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Installation of Kem Tutor");
    // Without a current folder every copy fails and says so.
    std::error_code error;
    install::TInstallWindow window(std::filesystem::current_path(error));
    window.showMaximized();
    const int result = QApplication::exec();
    return result != 0 ? result : window.ExitCode();
}
