/*
 * Hands the paths to a worker thread through members set before start(); run() writes Result there
 * without a lock, so it is read after finished().
 */
#include "install/gui/copy_thread.h"

namespace install {

TCopyThread::TCopyThread(QObject* parent) : QThread(parent) {}

TCopyThread::~TCopyThread() {
    Stop();
    // run() uses the members until it returns, and destroying a running QThread is fatal.
    wait();
}

void TCopyThread::Start(std::filesystem::path source, std::filesystem::path folder) {
    Source = std::move(source);
    Folder = std::move(folder);
    start();
}

void TCopyThread::Stop() { requestInterruption(); }

void TCopyThread::run() {
    Result = InstallFiles(
        Source, Folder,
        [this](std::string_view status) {
            emit StatusChanged(QString::fromUtf8(status.data(), static_cast<qsizetype>(status.size())));
        },
        [this] { return isInterruptionRequested(); });
}

} // namespace install
