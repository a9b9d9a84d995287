#include "app/my_app.h"

int main(int argc, char** argv) {
    TMyApp app(argc, argv);
    app.InitMainWindow();
    return app.exec();
}
