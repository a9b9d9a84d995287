#include "app/my_app.h"

#include "app/frame.h"
#include "platform/title_picture.h"
#include "resources/resource_files.h"

#include <QIcon>

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kemtutor");
    platform::UseProgramFiles(KemTutorFiles());
    setWindowIcon(QIcon(IconPath(1)));
}

TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow() {
    auto title = platform::ShowTitlePicture();
    Frame = std::make_unique<TFrame>(nullptr, "Writing Kem Tutor Equations");
    Frame->setWindowIcon(QIcon(IconPath(1)));
    Frame->show();
    // The picture goes once the frame is up; the frame then takes the input it was holding.
    title.reset();
    Frame->activateWindow();
}
