#pragma once
// Files the installer writes: each is made under a temporary name beside its target, flushed to
// disk and closed with every step checked, and only then given the target's name, so that a
// failure or a kill never leaves a cut-off file under a name the tutor or the desktop reads.

#include <filesystem>
#include <string>
#include <string_view>

namespace install {

// A new, empty file beside target, named "." + its name + a random suffix, open for writing.
// Returns why it could not be made, or "" with fd and created set.
std::string CreateBeside(const std::filesystem::path& target, int& fd, std::filesystem::path& created);

// Writes all of bytes to the open file. Returns why it failed, naming target, or "".
std::string WriteBytes(int fd, std::string_view bytes, const std::filesystem::path& target);

// Flushes the open file to disk, gives it the mode a new file of this user gets (with the run
// bits where runnable) and closes it. Returns why a step failed, or "".
std::string FinishFile(int fd, const std::filesystem::path& target, bool runnable);

// Makes target hold exactly bytes: written beside it, then renamed over it. On failure the old
// target is as it was and nothing of the new one is left. Returns why it failed, or "".
std::string WriteAtomically(const std::filesystem::path& target, std::string_view bytes);

// "cannot WHAT FILE: WHY", the form of every reason the installer gives.
std::string Cannot(std::string_view what, const std::filesystem::path& file, std::string_view why);

} // namespace install
