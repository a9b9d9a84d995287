#include "library/reaction_file.h"

#include "library/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t CountSize = 4;
constexpr std::size_t TypeOffset = 100;
constexpr std::size_t SlotOffset = 104;
constexpr std::size_t SlotPairSize = 28; // reactant formula and charge, then product formula and charge
constexpr std::size_t ChargeOffset = FieldSize;
constexpr std::size_t ProductOffset = FieldSize + 4;
// Records pass through a buffer of at most this many, read or written at once.
constexpr std::size_t ChunkRecords = 4096;

std::int32_t ReadInt32(const unsigned char* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                     std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

void WriteInt32(unsigned char* p, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Fields are kept as read; a field without a NUL is cut to width - 1 so that its text ends.
void ReadText(char* field, const unsigned char* p, std::size_t width) {
    std::memcpy(field, p, width);
    field[width - 1] = '\0';
}

void ReadSubstance(const unsigned char* p, TSubstance& substance) {
    ReadText(substance.Formula, p, FieldSize);
    substance.Charge = ReadInt32(p + ChargeOffset);
}

std::unique_ptr<TReaction> ReadRecord(const unsigned char* p) {
    auto reaction = std::make_unique<TReaction>();
    ReadText(reaction->Question, p, QuestionSize);
    reaction->Type = ReadInt32(p + TypeOffset);
    for (int j = 0; j < SlotsPerSide; ++j) {
        const unsigned char* pair = p + SlotOffset + SlotPairSize * j;
        ReadSubstance(pair, reaction->Reactants[j]);
        ReadSubstance(pair + ProductOffset, reaction->Products[j]);
    }
    return reaction;
}

// p must be zeroed: texts are written up to their NUL and the rest of each field stays zero.
void WriteSubstance(unsigned char* p, const TSubstance& substance) {
    std::memcpy(p, substance.Formula, strnlen(substance.Formula, FieldSize - 1));
    WriteInt32(p + ChargeOffset, substance.Charge);
}

void WriteRecord(unsigned char* p, const TReaction& reaction) {
    std::memcpy(p, reaction.Question, strnlen(reaction.Question, QuestionSize - 1));
    WriteInt32(p + TypeOffset, reaction.Type);
    for (int j = 0; j < SlotsPerSide; ++j) {
        unsigned char* pair = p + SlotOffset + SlotPairSize * j;
        WriteSubstance(pair, reaction.Reactants[j]);
        WriteSubstance(pair + ProductOffset, reaction.Products[j]);
    }
}

bool WriteRecords(int fd, const TReactionList& list) {
    std::vector<unsigned char> chunk(CountSize + RecordSize * std::min(list.size(), ChunkRecords));
    WriteInt32(chunk.data(), static_cast<std::int32_t>(list.size()));
    std::size_t used = CountSize;
    for (const auto& reaction : list) {
        if (used + RecordSize > chunk.size()) {
            if (!WriteAll(fd, chunk.data(), used))
                return false;
            used = 0;
        }
        std::memset(&chunk[used], 0, RecordSize);
        WriteRecord(&chunk[used], *reaction);
        used += RecordSize;
    }
    return WriteAll(fd, chunk.data(), used);
}

TWriteOutcome Failure(const std::string& what, int error) {
    return {false, what + ": " + std::strerror(error)};
}

// The file a save replaces: path itself, or the end of its chain of symbolic links, so that the
// links stay.
std::filesystem::path ResolveLinks(std::filesystem::path path, std::error_code& error) {
    struct stat info {};
    for (int hops = 0; ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode); ++hops) {
        if (hops == 40) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            break;
        }
        std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// The name of the attempt-th temporary sibling of target.
std::string SiblingName(const std::filesystem::path& target, int attempt) {
    return target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// A file made by this call, under the first of the names nameOf(0) to nameOf(99) that did not
// exist before; -1 with errno set when there is none.
int CreateUnderFreeName(const std::function<std::string(int attempt)>& nameOf, std::string& name) {
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        name = nameOf(attempt);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

// Where the file system allows it the new library is written to an unnamed file, named only just
// before the rename, so that a save killed half-way leaves nothing behind (only a kill during the
// naming itself leaves the finished copy); elsewhere to a named sibling. name stays empty while
// the file is unnamed.
int CreateNewFile(const std::filesystem::path& folder, const std::filesystem::path& target,
                  std::string& name) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    return CreateUnderFreeName([&target](int attempt) { return SiblingName(target, attempt); }, name);
}

// Gives an unnamed file a sibling name of its own; linkat never replaces an existing file.
bool NameNewFile(int fd, const std::filesystem::path& target, std::string& name) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = SiblingName(target, attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The teacher reads where, not "." for the folder the program started in.
std::string Shown(const std::filesystem::path& folder) {
    std::error_code ignored;
    const std::filesystem::path shown = std::filesystem::weakly_canonical(folder, ignored);
    return (shown.empty() ? folder : shown).string();
}

// Writes the new contents at a descriptor; false on the first failed write, with errno set.
using TWriter = std::function<bool(int fd)>;

// Where the folder cannot be written but the file can, the file is rewritten in place. That is not
// atomic and is done in this case only, where the atomic save cannot be: every byte is written
// before the file is cut to its new length and flushed, so a failed write never leaves it cut short
// or empty, though it may hold part of the new library.
TWriteOutcome RewriteInPlace(const std::filesystem::path& target, const TWriter& write) {
    int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure("cannot write " + target.string(), errno);
    const std::string what =
        "cannot rewrite " + target.string() + " in place (its folder cannot be written); it may be damaged";
    bool written = write(fd);
    const off_t length = written ? ::lseek(fd, 0, SEEK_CUR) : -1;
    written = length >= 0 && ::ftruncate(fd, length) == 0 && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    return written ? TWriteOutcome{} : Failure(what, error);
}

TWriteOutcome ReplaceFile(const std::string& path, const TWriter& write) {
    std::error_code linkError;
    std::filesystem::path target = ResolveLinks(path, linkError);
    if (linkError)
        return Failure("cannot follow the link " + path, linkError.value());
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    // A device, FIFO or folder in the file's place is never replaced by a file.
    if (exists && !S_ISREG(old.st_mode))
        return {false, target.string() + " is not a regular file"};

    // The new file lives beside the target so that the rename stays on one file system.
    std::string temp;
    int fd = CreateNewFile(folder, target, temp);
    if (fd < 0) {
        int error = errno;
        if (exists && (error == EACCES || error == EPERM) && ::access(target.c_str(), W_OK) == 0)
            return RewriteInPlace(target, write);
        return Failure("cannot create a file in " + Shown(folder), error);
    }

    // Only a file this save made is ever removed.
    auto fail = [&](const std::string& what) {
        int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!temp.empty())
            ::unlink(temp.c_str());
        return Failure(what, error);
    };
    const std::string written = temp.empty() ? "the new file in " + Shown(folder) : temp;
    if (exists) {
        // The owner and group are kept where the process may set them, before the permission bits
        // that a change of owner would clear. Failing to keep them does not stop the save.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail("cannot set the permissions of " + written);
    }
    if (!write(fd))
        return fail("cannot write " + written);
    if (::fsync(fd) != 0)
        return fail("cannot flush " + written);
    // Named only just before the rename, so that a kill leaves a stray file in as short a window
    // as can be; the flush has put the data on disk, so the close has nothing left to report.
    if (temp.empty() && !NameNewFile(fd, target, temp))
        return fail("cannot name the new file in " + Shown(folder));
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return fail("cannot replace " + target.string());
    ::close(fd);

    // Make the rename itself durable; the new file is in place whether or not this succeeds.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace

TReadOutcome ReadReactionFile(const std::string& path, TReactionList& list) {
    TReadOutcome outcome;
    int fd = OpenRegularFile(path, outcome.Reason);
    if (fd < 0) {
        outcome.Status = TReadStatus::CannotOpen;
        return outcome;
    }
    auto damaged = [&](std::string reason) {
        outcome.Status = TReadStatus::Damaged;
        outcome.Reason = std::move(reason);
    };
    auto readError = [&] { damaged(std::string("cannot read the file: ") + std::strerror(errno)); };

    unsigned char count[CountSize];
    long got = ReadFull(fd, count, CountSize);
    if (got < 0) {
        readError();
    } else if (got < static_cast<long>(CountSize)) {
        damaged("the file ends before its record count");
    } else {
        // Records are made only from bytes read, a chunk at a time: the count alone allocates at
        // most one chunk, and room for records is made only as far as the file's size allows.
        outcome.Count = static_cast<std::uint32_t>(ReadInt32(count));
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size > 0)
            list.reserve(list.size() + std::min<std::uint64_t>(outcome.Count, info.st_size / RecordSize));
        std::vector<unsigned char> chunk(RecordSize * std::min<std::size_t>(outcome.Count, ChunkRecords));
        std::size_t left = outcome.Count;
        while (left > 0) {
            std::size_t wanted = std::min(left, ChunkRecords);
            long bytes = ReadFull(fd, chunk.data(), RecordSize * wanted);
            std::size_t records = bytes < 0 ? 0 : static_cast<std::size_t>(bytes) / RecordSize;
            for (std::size_t i = 0; i < records; ++i)
                list.push_back(ReadRecord(&chunk[RecordSize * i]));
            left -= records;
            if (bytes < 0) {
                readError();
                break;
            }
            if (records < wanted)
                break;
        }
        outcome.RecordsRead = outcome.Count - left;
        if (left > 0 && outcome.Status == TReadStatus::Sound)
            damaged("the file ends after " + std::to_string(outcome.RecordsRead) + " of the " +
                    std::to_string(outcome.Count) + " records its count claims");
    }
    ::close(fd);
    return outcome;
}

TWriteOutcome WriteReactionFile(const std::string& path, const TReactionList& list) {
    return ReplaceFile(path, [&list](int fd) { return WriteRecords(fd, list); });
}

TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

TWriteOutcome KeepDamagedFile(const std::string& path, std::string& kept) {
    kept.clear();
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT)
        return {}; // gone since it was read: nothing is left to lose
    std::string bytes;
    std::string reason;
    if (!ReadWholeFile(path, bytes, reason))
        return {false, reason};
    int fd = CreateUnderFreeName(
        [&path](int attempt) {
            return path + ".damaged" + (attempt == 0 ? "" : "-" + std::to_string(attempt + 1));
        },
        kept);
    // A failed copy leaves no name behind: kept never names a file that was not kept.
    auto fail = [&kept](const std::string& what, int error) {
        TWriteOutcome outcome = Failure(what + kept, error);
        kept.clear();
        return outcome;
    };
    if (fd < 0)
        return fail("cannot create ", errno);
    bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written)
        return {};
    ::unlink(kept.c_str());
    return fail("cannot write ", error);
}

TWriteOutcome WriteKeepingDamaged(const std::string& path, const TReactionList& list, bool& keepDamaged,
                                  std::string& kept) {
    kept.clear();
    if (keepDamaged) {
        const TWriteOutcome outcome = KeepDamagedFile(path, kept);
        if (!outcome.Sound)
            return outcome;
        keepDamaged = false;
    }
    return WriteReactionFile(path, list);
}
