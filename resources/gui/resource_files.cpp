#include "resources/gui/resource_files.h"

#include <stdexcept>
#include <string>

// A static library's compiled-in files register only when something calls for them, so every path
// is asked for through here. Q_INIT_RESOURCE must stand outside any namespace.
static QString ResourcePath(const char* file) {
    static const bool registered = [] {
        Q_INIT_RESOURCE(kemtutor);
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/kemtutor/") + QLatin1String(file);
}

static QString PicturePath(const char* kind, int id, const char* file) {
    if (!file)
        throw std::out_of_range(std::string(kind) + " " + std::to_string(id) + " is not a resource");
    return ResourcePath(file);
}

QString BitmapPath(int id) {
    const char* file = id == 710 ? "title.svg" : id == 20 ? "check.svg" : id == 24 ? "cancel.svg" : nullptr;
    return PicturePath("bitmap", id, file);
}

QString IconPath(int id) { return PicturePath("icon", id, id == 1 ? "kemtutor.svg" : nullptr); }

QString UsingHelpPath() { return ResourcePath("using_help.html"); }

platform::TProgramFiles KemTutorFiles() { return {BitmapPath(20), BitmapPath(24), BitmapPath(710), UsingHelpPath()}; }
