#include "app/my_app.h"

#include "app/frame.h"
#include "resources/gui/resource_files.h"

#include <QIcon>

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kemtutor");
    platform::UseProgramFiles(KemTutorFiles());
    setWindowIcon(QIcon(PicturePath(TPicture::ProgramIcon)));
}

TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow() { Frame = OpenMainWindow(platform::SystemClock()); }

std::unique_ptr<TFrame> OpenMainWindow(const platform::TWholeSecondClock& clock) {
    auto title = platform::ShowTitlePicture(clock);
    auto frame = std::make_unique<TFrame>(nullptr, "Writing Kem Tutor Equations");
    frame->setWindowIcon(QIcon(PicturePath(TPicture::ProgramIcon)));
    frame->show();
    // The picture goes once the frame is up; the frame then takes the input it was holding.
    title.reset();
    frame->activateWindow();
    return frame;
}
