#pragma once

#include <cstdint>
#include <filesystem>

namespace install {

// The space free to this user, in whole kilobytes, on the file system that holds folder, or
// would hold it once made: the nearest part of the path that exists is asked. 0 when that part
// is not a folder or cannot be asked.
std::uint64_t FreeKilobytes(const std::filesystem::path& folder);

} // namespace install
