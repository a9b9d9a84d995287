#pragma once
// A user's own working folder, for a program started from the application menu rather than in a
// folder of the user's choosing.

#include <filesystem>
#include <string>
#include <vector>

// $XDG_DATA_HOME/kemtutor, or ~/.local/share/kemtutor where XDG_DATA_HOME is unset, empty or
// relative (the base directory rules ignore a relative one). Empty when home is not absolute
// either, as no folder of the user's can then be named.
std::filesystem::path UserFolder(const char* dataHome, const char* home);
// UserFolder of this program's XDG_DATA_HOME and HOME.
std::filesystem::path UserFolder();

// Makes folder, with its parents, where it is missing, checks that files can be made in it, and
// copies into it each sample (the sample library and quiz heading) that it does not hold yet,
// from the first of sampleFolders that holds it. A file already in folder is never replaced; a
// sample no folder holds is not copied. False with the reason when the folder cannot be made or
// written (or is empty, as UserFolder gives where it names none), a sample cannot be copied, or
// folder is left without a library, the reason then naming every folder looked in.
bool PrepareUserFolder(const std::filesystem::path& folder,
                       const std::vector<std::filesystem::path>& sampleFolders, std::string& reason);
