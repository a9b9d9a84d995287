#pragma once
// The file system a folder is on, or would be on once made: the nearest part of its path that
// exists is asked.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace install {

// "PATH is a file, not a folder." when that nearest part is no folder, else "".
std::string FolderProblem(const std::filesystem::path& folder);

// The bytes free to this user there; nothing when the file system cannot be asked.
std::optional<std::uint64_t> FreeBytes(const std::filesystem::path& folder);

// A byte count as people read it, in units of 1000: "512 bytes", "1.5 kB", "74.9 GB".
std::string SizeText(std::uint64_t bytes);

} // namespace install
