#include "library/reaction_file.h"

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

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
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

} // namespace

TReadOutcome ReadReactionFile(const std::string& path, TReactionList& list) {
    TReadOutcome outcome;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    struct stat info {};
    if (file && ::fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        file = nullptr;
        errno = EISDIR;
    }
    if (!file) {
        outcome.Status = TReadStatus::CannotOpen;
        outcome.Reason = std::strerror(errno);
        return outcome;
    }

    unsigned char count[CountSize];
    if (std::fread(count, 1, CountSize, file) < CountSize) {
        outcome.Status = TReadStatus::Damaged;
        outcome.Reason = "the file ends before its record count";
    } else {
        // Records are made only from bytes read, a chunk at a time: the count alone allocates at
        // most one chunk, and room for records is made only as far as the file's size allows.
        outcome.Count = static_cast<std::uint32_t>(ReadInt32(count));
        if (S_ISREG(info.st_mode) && info.st_size > 0)
            list.reserve(list.size() + std::min<std::uint64_t>(outcome.Count, info.st_size / RecordSize));
        std::vector<unsigned char> chunk(RecordSize * std::min<std::size_t>(outcome.Count, ChunkRecords));
        std::size_t left = outcome.Count;
        while (left > 0) {
            std::size_t wanted = std::min(left, ChunkRecords);
            std::size_t got = std::fread(chunk.data(), RecordSize, wanted, file);
            for (std::size_t i = 0; i < got; ++i)
                list.push_back(ReadRecord(&chunk[RecordSize * i]));
            left -= got;
            if (got < wanted)
                break;
        }
        outcome.RecordsRead = outcome.Count - left;
        if (left > 0) {
            outcome.Status = TReadStatus::Damaged;
            outcome.Reason = "the file ends after " + std::to_string(outcome.RecordsRead) + " of the " +
                             std::to_string(outcome.Count) + " records its count claims";
        }
    }
    if (std::ferror(file))
        outcome.Reason = std::strerror(errno);
    std::fclose(file);
    return outcome;
}

namespace {

// Replaces the file at path with what write puts into the open temporary file.
TWriteOutcome ReplaceFile(const std::string& path, const std::function<bool(int fd)>& write) {
    std::error_code linkError;
    std::filesystem::path target = ResolveLinks(path, linkError);
    if (linkError)
        return Failure("cannot follow the link " + path, linkError.value());
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();

    // The temporary file lives beside the target so that the rename stays on one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        // The teacher reads where, not "." for the folder the program started in.
        const int error = errno;
        std::error_code ignored;
        const std::filesystem::path shown = std::filesystem::weakly_canonical(folder, ignored);
        return Failure("cannot create a file in " + (shown.empty() ? folder : shown).string(), error);
    }

    auto fail = [&](const std::string& what) {
        int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        return Failure(what, error);
    };
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail("cannot set the permissions of " + temp);
    if (!write(fd))
        return fail("cannot write " + temp);
    if (::fsync(fd) != 0)
        return fail("cannot flush " + temp);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail("cannot write " + temp);
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return fail("cannot replace " + target.string());

    // Make the rename itself durable; the new file is in place whether or not this succeeds.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace

TWriteOutcome WriteReactionFile(const std::string& path, const TReactionList& list) {
    return ReplaceFile(path, [&list](int fd) { return WriteRecords(fd, list); });
}

TWriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, [bytes](int fd) {
        return WriteAll(fd, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    });
}
