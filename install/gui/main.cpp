// kemtutor-install: installs Kem Tutor from the files in the current folder.

#include "install/gui/install_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Installation of Kem Tutor");
    install::TInstallWindow window(std::filesystem::current_path());
    window.showMaximized();
    return QApplication::exec();
}
