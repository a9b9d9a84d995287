/*
 * Checks that the pictures can be loaded from the built-in resources at their expected sizes and
 * that the help text is present.
 */
#include "resources/gui/resource_files.h"

#include <QFile>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

TEST(ResourcesTest, PicturesAreCompiledInAtTheirSizes) {
    struct TCase {
        QString Path;
        QSize Size;
    };
    const TCase cases[] = {{PicturePath(TPicture::Title), {200, 200}},
                           {PicturePath(TPicture::CheckGlyph), {20, 20}},
                           {PicturePath(TPicture::CancelGlyph), {20, 20}},
                           {PicturePath(TPicture::ProgramIcon), {32, 32}}};
    for (const TCase& c : cases) {
        // A missing or unreadable picture leaves the renderer invalid; defaultSize() is the size
        // that the SVG itself declares.
        QSvgRenderer picture(c.Path);
        EXPECT_TRUE(picture.isValid()) << c.Path.toStdString();
        EXPECT_EQ(picture.defaultSize(), c.Size) << c.Path.toStdString();
    }
    EXPECT_TRUE(QFile::exists(UsingHelpPath()));
}

} // namespace
