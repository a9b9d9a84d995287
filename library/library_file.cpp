#include "library/library_file.h"

TReadOutcome TLibraryFile::Load(TReactionList& list) {
    TReadOutcome outcome = ReadReactionFile(Path, list);
    DamagedFileToKeep = outcome.Status == TReadStatus::Damaged;
    return outcome;
}

TWriteOutcome TLibraryFile::Save(const TReactionList& list, std::string& kept) {
    return WriteKeepingDamaged(Path, list, DamagedFileToKeep, kept);
}
