#include "platform/title_picture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TitlePictureTest, IsCentredOnThePrimaryScreenAndGoesWhenClosed) {
    const QPointer<TTitlePicture> picture = ShowTitlePicture();
    ASSERT_TRUE(picture->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(picture->geometry(),
              QRect(screen.x() + screen.width() / 2 - 100, screen.y() + screen.height() / 2 - 100, 200, 200));
    EXPECT_TRUE(picture->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(picture->testAttribute(Qt::WA_QuitOnClose)) << "closing it does not end the program";

    const QImage shown = picture->grab().toImage();
    EXPECT_NE(shown.pixelColor(100, 100), shown.pixelColor(5, 5)) << "the picture is painted, not blank";
    EXPECT_NE(shown.pixelColor(100, 120), QColor(Qt::black));

    picture->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picture.isNull());
}

} // namespace
