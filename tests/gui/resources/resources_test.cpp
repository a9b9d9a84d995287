#include "resources/gui/resource_files.h"

#include <QFile>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ResourcesTest, PicturesAreCompiledInAtTheirSizes) {
    struct TCase {
        QString Path;
        QSize Size;
    };
    const TCase cases[] = {{BitmapPath(710), {200, 200}},
                           {BitmapPath(20), {20, 20}},
                           {BitmapPath(24), {20, 20}},
                           {IconPath(1), {32, 32}}};
    for (const TCase& c : cases) {
        QSvgRenderer picture(c.Path);
        EXPECT_TRUE(picture.isValid()) << c.Path.toStdString();
        EXPECT_EQ(picture.defaultSize(), c.Size) << c.Path.toStdString();
    }
    EXPECT_TRUE(QFile::exists(UsingHelpPath()));
}

TEST(ResourcesTest, UnknownIdsAreRefused) {
    EXPECT_THROW(BitmapPath(1), std::out_of_range);
    EXPECT_THROW(IconPath(710), std::out_of_range);
}

} // namespace
