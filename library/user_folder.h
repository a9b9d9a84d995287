#pragma once
// A user's own working folder, for a program started from the application menu rather than in a
// folder of the user's choosing.

#include <filesystem>
#include <string>

// $XDG_DATA_HOME/kemtutor, or ~/.local/share/kemtutor where XDG_DATA_HOME is unset, empty or
// relative (the base directory rules ignore a relative one). Empty when home is not absolute
// either, as no folder of the user's can then be named.
std::filesystem::path UserFolder(const char* dataHome, const char* home);
// UserFolder of this program's XDG_DATA_HOME and HOME.
std::filesystem::path UserFolder();

// Makes folder, with its parents, where it is missing, checks that files can be made in it, and
// copies into it each sample of samples (the sample library and quiz heading) that it does not hold
// yet. A file already in folder is never replaced; a sample samples lacks is not copied. False with
// the reason when the folder cannot be made or written (or is empty, as UserFolder gives where
// it names none), or a sample cannot be copied.
bool PrepareUserFolder(const std::filesystem::path& folder, const std::filesystem::path& samples,
                       std::string& reason);
