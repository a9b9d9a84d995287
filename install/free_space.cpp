/*
 * Answers questions about a folder that may not exist yet by climbing to the nearest part of its
 * path that does, and turns byte counts into text.
 */
#include "install/free_space.h"

#include <array>
#include <charconv>

#include <sys/statvfs.h>

namespace install {

namespace fs = std::filesystem;

namespace {

// With only "/opt" present, "/opt/kem/tutor" takes two steps up. The has_relative_path test ends
// the climb at "/", whose parent is itself and would loop forever.
fs::path NearestExisting(const fs::path& folder) {
    fs::path existing = folder;
    std::error_code error;
    while (!fs::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    return existing;
}

} // namespace

std::string FolderProblem(const fs::path& folder) {
    const fs::path existing = NearestExisting(folder);
    std::error_code error;
    if (fs::exists(existing, error) && !fs::is_directory(existing, error))
        return existing.string() + " is a file, not a folder.";
    return {};
}

std::optional<std::uint64_t> FreeBytes(const fs::path& folder) {
    struct statvfs space {};
    if (statvfs(NearestExisting(folder).c_str(), &space) != 0)
        return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes open to ordinary users. The cast comes first so
    // that the product is computed in 64 bits.
    return static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
}

std::string SizeText(std::uint64_t bytes) {
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr std::array<const char*, 6> Units{"kB", "MB", "GB", "TB", "PB", "EB"};
    double size = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    // 999.95 kB would print as "1000.0 kB": it goes up a unit too.
    while (size >= 999.95 && unit + 1 < Units.size()) {
        // 999950 bytes start as 999.95 kB and become 0.99995 MB, printed as "1.0 MB".
        size /= 1000;
        ++unit;
    }
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), size, std::chars_format::fixed, 1);
    return std::string(text.data(), end.ptr) + " " + Units[unit];
}

} // namespace install
