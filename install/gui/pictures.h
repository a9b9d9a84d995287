#pragma once

#include <QByteArray>

namespace install {

// The installer's pictures, compiled in: the 200 x 200 title picture and the tutor's icon (SVG).
QByteArray TitlePicture();
QByteArray TutorIcon();

} // namespace install
