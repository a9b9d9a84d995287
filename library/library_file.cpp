#include "library/library_file.h"

#include "library/file_access.h"

#include <functional>
#include <string_view>

#include <sys/stat.h>

TReadOutcome TLibraryFile::Load(TReactionList& list) {
    TReadOutcome outcome = ReadReactionFile(Path, list);
    DamagedFileToKeep = outcome.Status == TReadStatus::Damaged;
    Stamp = StampNow();
    return outcome;
}

TWriteOutcome TLibraryFile::Save(const TReactionList& list, std::string& kept) {
    TWriteOutcome outcome = WriteKeepingDamaged(Path, list, DamagedFileToKeep, kept);
    if (outcome.Sound)
        Stamp = StampNow();
    return outcome;
}

bool TLibraryFile::Unchanged() const { return StampNow() == Stamp; }

// The contents count too: a file system whose times are coarse (a shared folder's can be two
// seconds) shows a quick rewrite of the same size with the same time.
TLibraryFile::TStamp TLibraryFile::StampNow() const {
    struct stat info {};
    std::string bytes;
    std::string reason;
    if (::stat(Path.c_str(), &info) != 0 || !ReadWholeFile(Path, bytes, reason))
        return {};
    return {true, static_cast<std::uintmax_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            std::hash<std::string_view>{}(bytes)};
}
