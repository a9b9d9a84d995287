#pragma once
// Where the quizzes of a library are recorded: the folder "results" beside the library, unless the
// settings file beside the library names another, so that every student who opens that library
// writes there.

#include "library/file_access.h"

#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* ResultsFolderSetting = "results-folder";
inline constexpr const char* DefaultResultsFolder = "results";

struct TResultsFolder {
    std::filesystem::path Path;
    // Named in the settings: never made when missing, as a missing class folder (a share not
    // mounted) must not take results nobody would see. The default is made where missing.
    bool Named = false;
};

// The results folder of the library at libraryPath; a relative name is taken from the library's
// folder.
TResultsFolder ResultsFolderOf(const std::string& libraryPath);

// Names folder as the results folder of the library at libraryPath, empty for the default, in the
// settings file beside it under that file's lock (TFileLock); the other settings stay. A settings
// file that is there but cannot be read is never written over, nor a name with a line break.
TWriteOutcome NameResultsFolder(const std::string& libraryPath, const std::string& folder);

struct TSkippedFile {
    std::string File;
    std::string Reason;
};

// The files of folder to read as results, in name order (the results files' names sort by their
// start). Files a save left half-way are skipped with their reason; hidden files, folders and the
// like are passed over. False with the reason when the folder cannot be listed.
bool ListResultsFolder(const std::filesystem::path& folder, std::vector<std::string>& files,
                       std::vector<TSkippedFile>& skipped, std::string& reason);
