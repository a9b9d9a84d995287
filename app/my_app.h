#pragma once
// The application object: the title picture, then the frame as the main window.

#include <QApplication>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class TFrame;

class TMyApp : public QApplication {
    Q_OBJECT
public:
    TMyApp(int& argc, char** argv);
    ~TMyApp() override;

    // Shows the title picture, and once its time is up builds and shows the frame; the event loop
    // runs meanwhile.
    void InitMainWindow();

private:
    std::unique_ptr<TFrame> Frame;
};

// Makes the user's own data folder the working folder (the program's --user-folder), first making it
// and copying in the samples it lacks from the first of sampleFolders holding each. Where that fails, says
// why in a message box and returns false, and the program does not start.
bool UseUserFolder(const QStringList& sampleFolders);

// The start-up: the title picture for pictureTime while the event loop turns, then the frame built
// and shown in its place, handed to opened.
void OpenMainWindow(std::chrono::milliseconds pictureTime,
                    std::function<void(std::unique_ptr<TFrame>)> opened);
