#include "app/my_app.h"
#include "platform/help.h"

#include <csignal>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    // A file size limit then fails a save, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    bool userFolder = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "kemtutor " KEM_VERSION "\n";
            return 0;
        }
        userFolder |= std::strcmp(argv[i], "--user-folder") == 0;
    }
    TMyApp app(argc, argv);
    // Without a screen not even a message box can be shown: the reason goes to the error output.
    if (!QGuiApplication::primaryScreen()) {
        std::cerr << "Kem Tutor cannot start: the desktop has no screen to show it on.\n";
        return 1;
    }
    // A package puts the samples in its data folder; a folder install puts them beside the program.
    if (userFolder &&
        !UseUserFolder({platform::InstalledDataFolder(), QCoreApplication::applicationDirPath()}))
        return 1;
    app.InitMainWindow();
    return app.exec();
}
