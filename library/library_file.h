#pragma once
// The reaction library as the program keeps it on disk: one file, loaded by the quiz and the list
// windows and saved by the list window; what the last load found, so that the first save after a
// damaged load keeps the file as it was found; and the file as last read or written, so that a
// save never silently replaces what another program wrote meanwhile.

#include "library/reaction_file.h"

#include <cstdint>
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
    // Whether the file is still the one the last load read or the last save wrote: the same size,
    // modification time and contents (missing then and now counts as the same).
    bool Unchanged() const;

    const std::string Path;

    // What tells a file apart from a later one in its place.
    struct TStamp {
        bool Read = false; // false: missing or unreadable, the rest 0
        std::uintmax_t Size = 0;
        std::int64_t Time = 0; // nanoseconds
        std::uint64_t Hash = 0;

        bool operator==(const TStamp&) const = default;
    };

private:
    TStamp StampNow() const;

    // Set when a load found the file damaged, until a save has kept the file as found.
    bool DamagedFileToKeep = false;
    TStamp Stamp;
};
