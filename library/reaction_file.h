#pragma once
// The reaction file: a little-endian 32-bit count, then that many 244-byte records. Reading never
// trusts the count; writing replaces the file atomically.

#include "library/file_access.h"
#include "library/reaction.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

inline constexpr std::size_t RecordSize = 244;

enum class TReadStatus {
    Sound,
    // Missing, unreadable, or not a regular file (a folder, a FIFO, a device).
    CannotOpen,
    // The file ends before the records its count claims, or could not be read to their end: the
    // complete records were read.
    Damaged,
};

struct TReadOutcome {
    TReadStatus Status = TReadStatus::Sound;
    std::uint32_t Count = 0;     // the count the file claims
    std::size_t RecordsRead = 0; // the records appended to the list
    std::string Reason;          // what is wrong, when not sound
};

// Appends the records of the file to list, in file order. Bytes after the counted records are
// not records and are ignored.
TReadOutcome ReadReactionFile(const std::string& path, TReactionList& list);

// True when the open file is just a count and the records it counts, 4 + 244 bytes each, nothing
// short of them or after them: the sure mark of a reaction file, which a text cannot bear by
// chance. The file's offset is left where it was.
bool HoldsJustItsRecords(int fd);

// Called with each run of a file's bytes, in order, as a read goes through them.
using TBytesSeen = std::function<void(const unsigned char* bytes, std::size_t size)>;

// The same read of a regular file open at its start; seen, when given, is handed every byte the
// read takes, so that the caller learns what it needs of the bytes without reading them again.
TReadOutcome ReadReactionFile(int fd, TReactionList& list, const TBytesSeen& seen = {});

// Replaces the file at path with list as ReplaceFile does, every field zero-filled after its text.
TWriteOutcome WriteReactionFile(const std::string& path, const TReactionList& list,
                                const TWritten& written = {});

// Copies the file at path to path.damaged, or path.damaged-2 and so on where that exists: a
// damaged library is kept before a save replaces it. kept is the copy's name, empty when no
// file is at path or no copy could be made.
TWriteOutcome KeepDamagedFile(const std::string& path, std::string& kept);

// Writes list over path as WriteReactionFile does. Where keepDamaged is set (the last load found
// the file damaged), the file as found is first kept by KeepDamagedFile, so that the reactions the
// load could not read are not lost with it; keepDamaged is cleared once it is kept, and the save
// goes ahead only then. kept is the copy's name, empty when none was made.
TWriteOutcome WriteKeepingDamaged(const std::string& path, const TReactionList& list, bool& keepDamaged,
                                  std::string& kept, const TWritten& written = {});
