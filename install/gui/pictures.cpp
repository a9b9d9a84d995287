#include "install/gui/pictures.h"

#include <QFile>

// Registers the pictures on first use, as nothing else would pull them out of the static library;
// outside the namespace, where Q_INIT_RESOURCE must be.
static QByteArray Picture(const char* name) {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
    QFile file(QString(":/install/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

namespace install {

QByteArray TitlePicture() { return Picture("title.svg"); }
QByteArray TutorIcon() { return Picture("kemtutor.svg"); }

} // namespace install
