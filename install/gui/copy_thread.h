#pragma once

#include "install/copy_plan.h"

#include <QString>
#include <QThread>

#include <filesystem>

namespace install {

// Copies an installation's files on a thread of its own, so the event loop turns meanwhile. Each
// file's status line comes as StatusChanged and the end as finished(), both queued to the
// receivers' thread.
class TCopyThread : public QThread {
    Q_OBJECT
public:
    explicit TCopyThread(QObject* parent);
    // Stops the copy and waits for it.
    ~TCopyThread() override;

    // Starts copying the files from source into folder.
    void Start(std::filesystem::path source, std::filesystem::path folder);
    // Asks the copy to stop before its next file (requestInterruption); it then removes what it
    // made.
    void Stop();
    // What the copy ended with, once finished() has come.
    const TInstallOutcome& Outcome() const { return Result; }

signals:
    void StatusChanged(const QString& status);

protected:
    void run() override;

private:
    std::filesystem::path Source;
    std::filesystem::path Folder;
    TInstallOutcome Result;
};

} // namespace install
