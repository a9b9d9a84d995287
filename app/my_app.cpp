#include "app/my_app.h"

#include "app/frame.h"
#include "library/user_folder.h"
#include "platform/message_box.h"
#include "resources/gui/resource_files.h"

#include <QDir>
#include <QFile>
#include <QIcon>

#include <cstdlib>

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kemtutor");
    platform::UseProgramFiles(KemTutorFiles());
    setWindowIcon(QIcon(PicturePath(TPicture::ProgramIcon)));
}

TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow() { Frame = OpenMainWindow(platform::SystemClock()); }

bool UseUserFolder(const QString& samples) {
    const std::filesystem::path folder = UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::string reason;
    if (PrepareUserFolder(folder, QFile::encodeName(samples).toStdString(), reason)) {
        if (QDir::setCurrent(QFile::decodeName(folder.c_str())))
            return true;
        reason = "cannot enter the folder " + folder.string();
    }
    platform::MessageBox(nullptr, QString::fromStdString("Kem Tutor cannot start: " + reason + "."),
                         "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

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
