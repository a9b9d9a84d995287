#include "platform/title_picture.h"

#include "platform/program_files.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform {

TTitlePicture::TTitlePicture()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), Picture(ProgramFiles().TitlePicture) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName("Kem Tutor");
    const QSize size = Picture.defaultSize();
    // A screen can go while the program starts; the picture is then shown where the desktop puts it.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(QPoint(), size);
    setGeometry(screen.x() + screen.width() / 2 - size.width() / 2,
                screen.y() + screen.height() / 2 - size.height() / 2, size.width(), size.height());
}

void TTitlePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TTitlePicture::Paint(QPainter& painter) { Picture.render(&painter, rect()); }

TTitlePicture* ShowTitlePicture() {
    auto* picture = new TTitlePicture;
    picture->show();
    return picture;
}

} // namespace platform
