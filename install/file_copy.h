#pragma once

#include <filesystem>
#include <string>

namespace install {

// Copies source to target, expanding it when MS-DOS COMPRESS packed it (SZDD); any other file is
// copied as it is. An existing target is replaced; the target can be run when the source can.
// A source that already is the target is left as it stands. Returns why it failed, or "".
std::string CopyOrExpand(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace install
