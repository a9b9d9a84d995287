#pragma once
// Texts of the tables and the core (UTF-8) as Qt strings.

#include <QString>

#include <string_view>

namespace platform {

QString ToQString(std::string_view text);
// "&Start...F3" as a screen reader says it: "Start...F3"; "&&" stands for one "&".
QString WithoutMnemonic(std::string_view text);

} // namespace platform
