#include "library/library_file.h"

#include "library/file_access.h"

#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// A 64-bit hash of a file's bytes, taken eight at a time as they are read: a change anywhere
// changes it with all but certainty. Not proof against a forger; another program is no forger.
class TContentHash {
public:
    void Add(const unsigned char* bytes, std::size_t size) {
        std::size_t i = 0;
        for (; i < size && Count % 8 != 0; ++i)
            AddByte(bytes[i]);
        for (; i + 8 <= size; i += 8, Count += 8) {
            std::memcpy(&Word, bytes + i, 8);
            Mix();
        }
        for (; i < size; ++i)
            AddByte(bytes[i]);
    }
    std::uint64_t Value() {
        Word ^= Count;
        Mix();
        return State;
    }

private:
    void AddByte(unsigned char byte) {
        Word |= std::uint64_t{byte} << (8 * (Count++ % 8));
        if (Count % 8 == 0)
            Mix();
    }
    void Mix() {
        State = (State ^ Word) * 0x9E3779B97F4A7C15ull;
        State ^= State >> 29;
        Word = 0;
    }

    std::uint64_t State = 0xCBF29CE484222325ull;
    std::uint64_t Word = 0;
    std::uint64_t Count = 0;
};

} // namespace

// The contents count too: a file system whose times are coarse (a shared folder's can be two
// seconds) shows a quick rewrite of the same size with the same time.
TLibraryFile::TStamp TLibraryFile::StampNow() const {
    std::string reason;
    const int fd = OpenRegularFile(Path, reason);
    if (fd < 0)
        return {};
    struct stat info {};
    TContentHash hash;
    std::vector<unsigned char> chunk(64 * 1024);
    long got = 0;
    if (::fstat(fd, &info) == 0)
        while ((got = ReadFull(fd, chunk.data(), chunk.size())) > 0)
            hash.Add(chunk.data(), static_cast<std::size_t>(got));
    ::close(fd);
    if (got < 0)
        return {};
    return {true, static_cast<std::uintmax_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            hash.Value()};
}
