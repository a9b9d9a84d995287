#include "resources/gui/resource_files.h"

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

QString PicturePath(TPicture picture) {
    switch (picture) {
    case TPicture::Title:
        return ResourcePath("title.svg");
    case TPicture::CheckGlyph:
        return ResourcePath("check.svg");
    case TPicture::CancelGlyph:
        return ResourcePath("cancel.svg");
    case TPicture::ProgramIcon:
        return ResourcePath("kemtutor.svg");
    }
    return {};
}

QString UsingHelpPath() { return ResourcePath("using_help.html"); }

platform::TProgramFiles KemTutorFiles() {
    return {PicturePath(TPicture::CheckGlyph), PicturePath(TPicture::CancelGlyph),
            PicturePath(TPicture::Title), UsingHelpPath(), "kemtutor.hlp"};
}
