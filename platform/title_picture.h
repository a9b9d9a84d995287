#pragma once
// The title picture shown at start-up: a frameless splash window centred on the primary screen.
// It only shows; the event loop turns while it is up, and whoever showed it closes it.

#include <QSvgRenderer>
#include <QWidget>

#include <chrono>

namespace platform {

// How long the picture stays before the frame takes its place.
inline constexpr std::chrono::milliseconds TitlePictureTime{3000};

class TTitlePicture : public QWidget {
    Q_OBJECT
public:
    TTitlePicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter);

    QSvgRenderer Picture;
};

// Shows a new picture, which deletes itself once closed; closing it never ends the program.
TTitlePicture* ShowTitlePicture();

} // namespace platform
