#include "platform/qt_text.h"

namespace platform {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString WithoutMnemonic(std::string_view text) {
    QString plain = ToQString(text);
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (plain[i] == '&')
            plain.remove(i, 1); // the next character stays, so "&&" leaves one
    return plain;
}

} // namespace platform
