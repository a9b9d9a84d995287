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
    if (userFolder && !UseUserFolder(platform::InstalledDataFolder()))
        return 1;
    app.InitMainWindow();
    return app.exec();
}
