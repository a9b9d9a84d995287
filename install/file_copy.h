#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace install {

// Copies source into a new file beside target (see new_file.h), expanding it when MS-DOS COMPRESS
// packed it (SZDD); any other file is copied as it is. The copy can be run when the source can.
// Returns why it failed, with nothing of the copy left, or "" with staged naming the copy.
std::string StageCopy(const std::filesystem::path& source, const std::filesystem::path& target,
                      std::filesystem::path& staged);

// The bytes the copy of source takes: a packed file's expanded length. 0 for a source that
// cannot be read (its copy fails and says why).
std::uintmax_t CopiedSize(const std::filesystem::path& source);

} // namespace install
