#include "library/library_file.h"

#include "library/file_access.h"
#include "library/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A 64-bit hash of a file's bytes as they are read: a change anywhere changes it with all but
// certainty. Not proof against a forger; another program is no forger. Four lanes of eight bytes
// are mixed side by side, so that the hash keeps up with reading the file.
class TContentHash {
public:
    void Add(const unsigned char* bytes, std::size_t size) {
        Count += size;
        if (Held > 0) {
            const std::size_t taken = std::min(size, Block - Held);
            std::memcpy(Pending + Held, bytes, taken);
            Held += taken;
            bytes += taken;
            size -= taken;
            if (Held < Block)
                return;
            MixBlock(Pending);
            Held = 0;
        }
        for (; size >= Block; bytes += Block, size -= Block)
            MixBlock(bytes);
        std::memcpy(Pending, bytes, size);
        Held = size;
    }
    std::uint64_t Value() {
        std::memset(Pending + Held, 0, Block - Held);
        MixBlock(Pending);
        std::uint64_t value = Count;
        for (std::uint64_t lane : Lanes)
            value = Mixed(value ^ lane);
        return value;
    }

private:
    static constexpr std::size_t Block = 32;

    static std::uint64_t Mixed(std::uint64_t state) {
        state *= 0x9E3779B97F4A7C15ull;
        return state ^ (state >> 29);
    }
    void MixBlock(const unsigned char* block) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            std::memcpy(&word, block + 8 * lane, 8);
            Lanes[lane] = Mixed(Lanes[lane] ^ word);
        }
    }

    std::uint64_t Lanes[4] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull, 0x100000001B3ull,
                              0x1B300000001ull};
    unsigned char Pending[Block] = {};
    std::size_t Held = 0;
    std::uint64_t Count = 0;
};

// The stamp of the file open at fd (info its fstat) whose first bytes hash has taken: the rest is
// read here. The contents count too: a file system whose times are coarse (a shared folder's can
// be two seconds) shows a quick rewrite of the same size with the same time. unreadable is set
// when the rest cannot be read.
TLibraryFile::TStamp StampOf(int fd, const struct stat& info, TContentHash& hash, std::string& unreadable) {
    std::vector<unsigned char> chunk(64 * 1024);
    long got = 0;
    while ((got = ReadFull(fd, chunk.data(), chunk.size())) > 0)
        hash.Add(chunk.data(), static_cast<std::size_t>(got));
    if (got < 0) {
        unreadable = std::strerror(errno);
        return {};
    }
    return {true, static_cast<std::uintmax_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            hash.Value()};
}

// The stamp of the whole file open at fd.
TLibraryFile::TStamp StampOfFile(int fd, std::string& unreadable) {
    struct stat info {};
    TContentHash hash;
    if (::lseek(fd, 0, SEEK_SET) != 0 || ::fstat(fd, &info) != 0) {
        unreadable = std::strerror(errno);
        return {};
    }
    return StampOf(fd, info, hash, unreadable);
}

} // namespace

// The load hashes the bytes as it reads them, so the stamp costs no second read of the library.
TReadOutcome TLibraryFile::Load(TReactionList& list) {
    TReadOutcome outcome;
    const int fd = OpenRegularFile(Path, outcome.Reason);
    if (fd < 0) {
        outcome.Status = TReadStatus::CannotOpen;
        DamagedFileToKeep = false;
        Stamp = {};
        return outcome;
    }
    struct stat info {};
    const bool examined = ::fstat(fd, &info) == 0;
    TContentHash hash;
    outcome = ReadReactionFile(
        fd, list, [&hash](const unsigned char* bytes, std::size_t size) { hash.Add(bytes, size); });
    std::string unreadable;
    Stamp = examined ? StampOf(fd, info, hash, unreadable) : TStamp{};
    ::close(fd);
    DamagedFileToKeep = outcome.Status == TReadStatus::Damaged;
    return outcome;
}

TSaveOutcome TLibraryFile::Save(const TReactionList& list, TSaveMode mode) {
    const TFileLock lock(Path);
    if (lock.Status() == TFileLock::TStatus::Busy)
        return {TSaveStatus::Failed, TFileLock::BusyReason(Path), {}};
    // Only a missing library may be made afresh: one that cannot be read may hold the teacher's
    // work, and the list was not read from it.
    std::string unreadable;
    const TStamp now = StampNow(unreadable);
    if (!unreadable.empty())
        return {
            TSaveStatus::Failed, "cannot save over " + Path + ", which cannot be read: " + unreadable, {}};
    if (mode == TSaveMode::IfUnchanged && now != Stamp)
        return {TSaveStatus::ChangedOnDisk, {}, {}};
    if (AtStep)
        AtStep(TSaveStep::Checked);
    // The stamp is of the bytes this save wrote, taken before they take the library's name: a look
    // at the path afterwards could see another program's file as ours.
    TStamp written;
    TSaveOutcome outcome;
    const TWriteOutcome write =
        WriteKeepingDamaged(Path, list, DamagedFileToKeep, outcome.Kept, [&written](int fd) {
            std::string ignored;
            written = StampOfFile(fd, ignored);
        });
    if (!write.Sound) {
        outcome.Status = TSaveStatus::Failed;
        outcome.Reason = write.Reason;
        return outcome;
    }
    if (AtStep)
        AtStep(TSaveStep::Replaced);
    Stamp = written;
    return outcome;
}

TLibraryFile::TStamp TLibraryFile::StampNow(std::string& unreadable) const {
    const int fd = OpenRegularFile(Path, unreadable);
    if (fd < 0) {
        if (errno == ENOENT)
            unreadable.clear();
        return {};
    }
    const TStamp stamp = StampOfFile(fd, unreadable);
    ::close(fd);
    return stamp;
}
