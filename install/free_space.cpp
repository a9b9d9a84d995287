#include "install/free_space.h"

#include <sys/statvfs.h>

namespace install {

std::uint64_t FreeKilobytes(const std::filesystem::path& folder) {
    std::filesystem::path existing = folder;
    std::error_code error;
    while (!std::filesystem::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    if (!std::filesystem::is_directory(existing, error))
        return 0;
    struct statvfs space {};
    if (statvfs(existing.c_str(), &space) != 0)
        return 0;
    return static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize / 1024;
}

} // namespace install
