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

// The start-up: the title picture for three seconds of clock, then the frame shown in its place.
std::unique_ptr<TFrame> OpenMainWindow(const platform::TWholeSecondClock& clock);
