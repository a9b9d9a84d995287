#include "app/my_app.h"

#include "app/frame.h"
#include "library/user_folder.h"
#include "platform/message_box.h"
#include "platform/title_picture.h"
#include "resources/gui/resource_files.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPointer>
#include <QTimer>

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kemtutor");
    platform::UseProgramFiles(KemTutorFiles());
    setWindowIcon(QIcon(PicturePath(TPicture::ProgramIcon)));
}

TMyApp::~TMyApp() = default;

void TMyApp::InitMainWindow() {
    OpenMainWindow(platform::TitlePictureTime,
                   [this](std::unique_ptr<TFrame> frame) { Frame = std::move(frame); });
}

bool UseUserFolder(const QStringList& sampleFolders) {
    const std::filesystem::path folder = UserFolder();
    std::vector<std::filesystem::path> samples;
    for (const QString& sampleFolder : sampleFolders)
        samples.emplace_back(QFile::encodeName(sampleFolder).toStdString());
    std::string reason;
    if (PrepareUserFolder(folder, samples, reason)) {
        if (QDir::setCurrent(QFile::decodeName(folder.c_str())))
            return true;
        reason = "cannot enter the folder " + folder.string();
    }
    platform::MessageBox(nullptr, QString::fromStdString("Kem Tutor cannot start: " + reason + "."),
                         "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void OpenMainWindow(std::chrono::milliseconds pictureTime,
                    std::function<void(std::unique_ptr<TFrame>)> opened) {
    const QPointer<platform::TTitlePicture> title = platform::ShowTitlePicture();
    // The timer is the application's, not the picture's: a picture the desktop closes early does not
    // keep the frame from coming.
    QTimer::singleShot(pictureTime, Qt::PreciseTimer, qApp, [title, opened = std::move(opened)] {
        auto frame = std::make_unique<TFrame>(nullptr, "Writing Kem Tutor Equations");
        frame->setWindowIcon(QIcon(PicturePath(TPicture::ProgramIcon)));
        frame->show();
        // The picture goes once the frame is up; the frame then takes the input.
        if (title)
            title->close();
        frame->activateWindow();
        opened(std::move(frame));
    });
}
