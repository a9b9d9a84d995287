#pragma once
// The application object: the title picture, then the frame as the main window.

#include "platform/title_picture.h"

#include <QApplication>

#include <memory>

class TFrame;

class TMyApp : public QApplication {
    Q_OBJECT
public:
    TMyApp(int& argc, char** argv);
    ~TMyApp() override;

    // Shows the title picture for three seconds, then builds and shows the frame.
    void InitMainWindow();

private:
    std::unique_ptr<TFrame> Frame;
};

// Makes the user's own data folder the working folder (the program's --user-folder), first making it
// and copying in the samples of samples that it lacks. Where that fails, says why in a message box
// and returns false, and the program does not start.
bool UseUserFolder(const QString& samples);

// The start-up: the title picture for three seconds of clock, then the frame shown in its place.
std::unique_ptr<TFrame> OpenMainWindow(const platform::TWholeSecondClock& clock);
