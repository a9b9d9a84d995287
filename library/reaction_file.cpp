#include "library/reaction_file.h"

#include "library/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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
        const unsigned char* pair = p + SlotOffset + SlotPairSize * static_cast<std::size_t>(j);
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
        unsigned char* pair = p + SlotOffset + SlotPairSize * static_cast<std::size_t>(j);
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

} // namespace

TReadOutcome ReadReactionFile(const std::string& path, TReactionList& list) {
    TReadOutcome outcome;
    int fd = OpenRegularFile(path, outcome.Reason);
    if (fd < 0) {
        outcome.Status = TReadStatus::CannotOpen;
        return outcome;
    }
    outcome = ReadReactionFile(fd, list);
    ::close(fd);
    return outcome;
}

bool HoldsJustItsRecords(int fd) {
    unsigned char count[CountSize];
    struct stat info {};
    if (::fstat(fd, &info) != 0 || ::pread(fd, count, CountSize, 0) != static_cast<ssize_t>(CountSize))
        return false;
    return static_cast<std::uint64_t>(info.st_size) ==
           CountSize + RecordSize * std::uint64_t{static_cast<std::uint32_t>(ReadInt32(count))};
}

namespace {

// Appends up to count records to list, a chunk at a time, and says in read how many; false when a
// read fails. Records are made only from bytes read: the count alone allocates at most one chunk,
// and room for records is made only as far as the file's size allows.
bool ReadRecords(int fd, std::size_t count, TReactionList& list, const TBytesSeen& seen, std::size_t& read) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        list.reserve(list.size() +
                     std::min<std::uint64_t>(count, static_cast<std::uint64_t>(info.st_size) / RecordSize));
    std::vector<unsigned char> chunk(RecordSize * std::min(count, ChunkRecords));
    read = 0;
    while (read < count) {
        const std::size_t wanted = std::min(count - read, ChunkRecords);
        const long bytes = ReadFull(fd, chunk.data(), RecordSize * wanted);
        if (bytes < 0)
            return false;
        if (seen && bytes > 0)
            seen(chunk.data(), static_cast<std::size_t>(bytes));
        const std::size_t records = static_cast<std::size_t>(bytes) / RecordSize;
        for (std::size_t i = 0; i < records; ++i)
            list.push_back(ReadRecord(&chunk[RecordSize * i]));
        read += records;
        if (records < wanted)
            break;
    }
    return true;
}

} // namespace

TReadOutcome ReadReactionFile(int fd, TReactionList& list, const TBytesSeen& seen) {
    TReadOutcome outcome;
    auto damaged = [&](std::string reason) {
        outcome.Status = TReadStatus::Damaged;
        outcome.Reason = std::move(reason);
    };
    auto readError = [&] { damaged(std::string("cannot read the file: ") + std::strerror(errno)); };

    unsigned char count[CountSize];
    long got = ReadFull(fd, count, CountSize);
    if (seen && got > 0)
        seen(count, static_cast<std::size_t>(got));
    if (got < 0) {
        readError();
        return outcome;
    }
    if (got < static_cast<long>(CountSize)) {
        damaged("the file ends before its record count");
        return outcome;
    }
    outcome.Count = static_cast<std::uint32_t>(ReadInt32(count));
    if (!ReadRecords(fd, outcome.Count, list, seen, outcome.RecordsRead))
        readError();
    else if (outcome.RecordsRead < outcome.Count)
        damaged("the file ends after " + std::to_string(outcome.RecordsRead) + " of the " +
                std::to_string(outcome.Count) + " records its count claims");
    return outcome;
}

TWriteOutcome WriteReactionFile(const std::string& path, const TReactionList& list, const TWritten& written) {
    return ReplaceFile(
        path, [&list](int fd) { return WriteRecords(fd, list); }, written);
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
                                  std::string& kept, const TWritten& written) {
    kept.clear();
    if (keepDamaged) {
        TWriteOutcome outcome = KeepDamagedFile(path, kept);
        if (!outcome.Sound)
            return outcome;
        keepDamaged = false;
    }
    return WriteReactionFile(path, list, written);
}
