#include "app/my_app.h"

#include <csignal>

int main(int argc, char** argv) {
    // A file size limit then fails a save, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    TMyApp app(argc, argv);
    app.InitMainWindow();
    return app.exec();
}
