#pragma once
// The reaction library as the program keeps it on disk: one file, loaded by the quiz and the list
// windows and saved by the list window; what the last load found, so that the first save after a
// damaged load keeps the file as it was found; and the file as last read or written, so that a
// save never silently replaces what another program wrote meanwhile.

#include "library/reaction_file.h"

#include <cstdint>
#include <functional>
#include <string>

inline constexpr const char* ReactionFileName = "kemtutor.rxn";

enum class TSaveMode {
    // Only over the file as the last load read it or the last save wrote it.
    IfUnchanged,
    // Over whatever is there, as the teacher chose.
    Overwrite,
};

enum class TSaveStatus { Saved, ChangedOnDisk, Failed };

struct TSaveOutcome {
    TSaveStatus Status = TSaveStatus::Saved;
    std::string Reason; // Failed: what failed
    std::string Kept;   // the name of the damaged file's copy, when this save made one
};

class TLibraryFile {
public:
    explicit TLibraryFile(std::string path = ReactionFileName) : Path(std::move(path)) {}

    // Appends the file's records to list (see ReadReactionFile).
    TReadOutcome Load(TReactionList& list);
    // Writes list over the file as WriteKeepingDamaged does after a damaged load, holding the
    // file's lock (TFileLock) from the check of what is there to the end of the write. With
    // IfUnchanged, a file that is no longer the one the last load read or the last save wrote (by
    // its size, modification time and contents; missing then and now counts as the same) is left
    // alone: ChangedOnDisk. A file that is there but cannot be read is never written over.
    TSaveOutcome Save(const TReactionList& list, TSaveMode mode);

    const std::string Path;
    // The moments of a save, under the lock, at which a test puts another writer: the check is
    // made and nothing written yet; the new file has taken the library's name.
    enum class TSaveStep { Checked, Replaced };
    std::function<void(TSaveStep)> AtStep;

    // What tells a file apart from a later one in its place.
    struct TStamp {
        bool Read = false; // false: missing or unreadable, the rest 0
        std::uintmax_t Size = 0;
        std::int64_t Time = 0; // nanoseconds
        std::uint64_t Hash = 0;

        bool operator==(const TStamp&) const = default;
    };

private:
    // The file as it stands; unreadable is why it cannot be read, empty when it can or is missing.
    TStamp StampNow(std::string& unreadable) const;

    // Set when a load found the file damaged, until a save has kept the file as found.
    bool DamagedFileToKeep = false;
    TStamp Stamp;
};
