#include "platform/fonts.h"

#include "platform/qt_text.h"

#include <QFontDatabase>

namespace platform {

QFont MapFont(std::string_view faceName, int pointSize) {
    const QString name = ToQString(faceName).toLower();
    QFont font;
    if (name.isEmpty() || name == "ms sans serif" || name == "system" || name == "helv")
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    else if (name == "courier" || name == "courier new")
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    else
        font = QFont(ToQString(faceName));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

} // namespace platform
