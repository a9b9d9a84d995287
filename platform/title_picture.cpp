#include "platform/title_picture.h"

#include "platform/program_files.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <thread>

namespace platform {

TWholeSecondClock SystemClock() {
    return {[] { return std::time(nullptr); },
            [](std::chrono::system_clock::time_point until) { std::this_thread::sleep_until(until); }};
}

void WaitWholeSeconds(int seconds, const TWholeSecondClock& clock) {
    const std::time_t start = clock.Now();
    // A sleep may end early, so the clock is read again after each.
    while (clock.Now() - start < seconds)
        clock.SleepUntil(std::chrono::system_clock::from_time_t(start + seconds));
}

TTitlePicture::TTitlePicture()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), Picture(ProgramFiles().TitlePicture) {
    setAccessibleName("Kem Tutor");
    const QSize size = Picture.defaultSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setGeometry(screen.x() + screen.width() / 2 - size.width() / 2,
                screen.y() + screen.height() / 2 - size.height() / 2, size.width(), size.height());
}

void TTitlePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TTitlePicture::Paint(QPainter& painter) { Picture.render(&painter, rect()); }

std::unique_ptr<TTitlePicture> ShowTitlePicture(const TWholeSecondClock& clock) {
    auto picture = std::make_unique<TTitlePicture>();
    picture->show();
    // The wait handles nothing, so before it the window system is given the time to map the
    // window (a second at most), and the picture is painted and flushed out.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(1000);
    while (!picture->windowHandle()->isExposed() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    picture->repaint();
    QGuiApplication::sync();
    WaitWholeSeconds(3, clock);
    return picture;
}

} // namespace platform
