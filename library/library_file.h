#pragma once
// The reaction library as the program keeps it on disk: one file, loaded by the quiz and the list
// windows and saved by the list window, and what the last load found, so that the first save
// after a damaged load keeps the file as it was found.

#include "library/reaction_file.h"

#include <string>

inline constexpr const char* ReactionFileName = "kemtutor.rxn";

class TLibraryFile {
public:
    explicit TLibraryFile(std::string path = ReactionFileName) : Path(std::move(path)) {}

    // Appends the file's records to list (see ReadReactionFile).
    TReadOutcome Load(TReactionList& list);
    // Writes list over the file as WriteKeepingDamaged does after a damaged load; kept is the name
    // of the damaged file's copy, empty when none was made.
    TWriteOutcome Save(const TReactionList& list, std::string& kept);

    const std::string Path;

private:
    // Set when a load found the file damaged, until a save has kept the file as found.
    bool DamagedFileToKeep = false;
};
