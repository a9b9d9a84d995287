#include "platform/title_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

using namespace platform;
using std::chrono::duration;
using std::chrono::system_clock;

namespace {

// Real time as a fraction of seconds; the clock shows its whole seconds. Each sleep may stop
// short by a share of what was asked, as a real sleep may wake early.
struct TFakeTime {
    double Now;
    double Shortfall = 0;
    int Sleeps = 0;

    TWholeSecondClock Clock() {
        return {[this] { return std::time_t(Now); },
                [this](system_clock::time_point until) {
                    ++Sleeps;
                    const double target = duration<double>(until.time_since_epoch()).count();
                    if (target > Now)
                        Now = target - (target - Now) * Shortfall;
                }};
    }
};

TEST(TitlePictureWaitTest, LastsTwoToThreeSecondsOfRealTimeWhereverInItsSecondItStarts) {
    for (const double start : {1000.0, 1000.001, 1000.5, 1000.999}) {
        for (const double shortfall : {0.0, 0.5}) {
            TFakeTime time{start, shortfall};
            WaitWholeSeconds(3, time.Clock());
            const double waited = time.Now - start;
            EXPECT_GE(waited, 2.0) << start << " " << shortfall;
            EXPECT_LE(waited, 3.0) << start << " " << shortfall;
            EXPECT_GE(std::time_t(time.Now) - std::time_t(start), 3) << "three whole seconds have turned";
            if (shortfall == 0) {
                EXPECT_EQ(time.Sleeps, 1) << "it sleeps to the moment, it does not poll";
            }
        }
    }
}

TEST(TitlePictureTest, IsCentredOnThePrimaryScreenUntilLetGo) {
    TFakeTime time{500.25};
    std::unique_ptr<TTitlePicture> picture = ShowTitlePicture(time.Clock());
    EXPECT_DOUBLE_EQ(time.Now, 503.0) << "it returns after the wait";
    ASSERT_TRUE(picture->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(picture->geometry(),
              QRect(screen.x() + screen.width() / 2 - 100, screen.y() + screen.height() / 2 - 100, 200, 200));
    EXPECT_TRUE(picture->windowFlags() & Qt::FramelessWindowHint);

    const QImage shown = picture->grab().toImage();
    EXPECT_NE(shown.pixelColor(100, 100), shown.pixelColor(5, 5)) << "the picture is painted, not blank";
    EXPECT_NE(shown.pixelColor(100, 120), QColor(Qt::black));
}

} // namespace
