#include "library/reaction_file.h"

#include "make_reaction.h"
#include "other_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TReactionList SampleList(int size) {
    TReactionList list;
    for (int i = 0; i < size; ++i)
        list.push_back(MakeReaction("AgNO3(aq) + NaCl(aq) -> " + std::to_string(i), i % 5,
                                    {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}));
    return list;
}

void ExpectSameRecord(const TReaction& a, const TReaction& b) {
    EXPECT_STREQ(a.Question, b.Question);
    EXPECT_EQ(a.Type, b.Type);
    for (int i = 0; i < SlotsPerSide; ++i) {
        EXPECT_EQ(std::memcmp(a.Reactants[i].Formula, b.Reactants[i].Formula, FieldSize), 0) << i;
        EXPECT_EQ(std::memcmp(a.Products[i].Formula, b.Products[i].Formula, FieldSize), 0) << i;
        EXPECT_EQ(a.Reactants[i].Charge, b.Reactants[i].Charge) << i;
        EXPECT_EQ(a.Products[i].Charge, b.Products[i].Charge) << i;
    }
}

std::string Int32Bytes(std::uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

class ReactionFileTest : public testing::Test {
protected:
    TTempFolder Folder;
    std::string Path = Folder.File("kemtutor.rxn");

    std::set<std::string> FolderNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(Folder.Path))
            names.insert(entry.path().lexically_relative(Folder.Path).string());
        return names;
    }
};

TEST_F(ReactionFileTest, RecordFieldsSitAtTheirOffsets) {
    TReactionList list;
    list.push_back(MakeReaction("Q", 7, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}, {"H2O", -300}}));
    ASSERT_TRUE(WriteReactionFile(Path, list).Sound);

    std::string bytes = ReadFileText(Path);
    ASSERT_EQ(bytes.size(), 4 + RecordSize);
    EXPECT_EQ(bytes.substr(0, 4), Int32Bytes(1));
    std::string record = bytes.substr(4);
    EXPECT_EQ(record.substr(0, 100), "Q" + std::string(99, '\0'));
    EXPECT_EQ(record.substr(100, 4), Int32Bytes(7));
    // Reactant and product slots are interleaved pair by pair, each field zero-filled.
    EXPECT_EQ(record.substr(104, 10), std::string("Ag\0\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record.substr(114, 4), Int32Bytes(1));
    EXPECT_EQ(record.substr(118, 10), std::string("AgCl\0\0\0\0\0\0", 10));
    EXPECT_EQ(record.substr(128, 4), Int32Bytes(0));
    EXPECT_EQ(record.substr(132, 10), std::string("Cl\0\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record.substr(142, 4), Int32Bytes(static_cast<std::uint32_t>(-1)));
    EXPECT_EQ(record.substr(146, 10), std::string("H2O\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record.substr(156, 4), Int32Bytes(static_cast<std::uint32_t>(-300)));
    EXPECT_EQ(record.substr(160), std::string(RecordSize - 160, '\0'));
}

// "No reaction" reads "NR" in the charge of the first product, whose formula stays empty; a file
// without the mark reads as it always did.
TEST_F(ReactionFileTest, ANoReactionRecordCarriesItsMarkThroughTheFile) {
    TReactionList list;
    list.push_back(MakeReaction("NaCl(aq) + KNO3(aq) ->", rtPrecipitation, {{"NaCl", 0}, {"KNO3", 0}}));
    MarkNoReaction(*list.back());
    list.push_back(MakeReaction("Ag+ + Cl- ->", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}));
    ASSERT_TRUE(WriteReactionFile(Path, list).Sound);

    std::string bytes = ReadFileText(Path);
    EXPECT_EQ(bytes.substr(4 + 118, 10), std::string(10, '\0'));
    EXPECT_EQ(bytes.substr(4 + 128, 4), std::string("NR\0\0", 4));
    EXPECT_EQ(bytes.substr(4 + RecordSize + 128, 4), Int32Bytes(0));
    TReactionList read;
    ASSERT_EQ(ReadReactionFile(Path, read).Status, TReadStatus::Sound);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(IsNoReaction(*read[0]));
    EXPECT_EQ(*read[0], *list[0]);
    EXPECT_FALSE(IsNoReaction(*read[1]));
    ExpectSameRecord(*read[1], *list[1]);
}

TEST_F(ReactionFileTest, FileSizeFollowsTheRecordCount) {
    for (int size : {0, 1, 3}) {
        ASSERT_TRUE(WriteReactionFile(Path, SampleList(size)).Sound);
        EXPECT_EQ(fs::file_size(Path), 4 + RecordSize * static_cast<std::size_t>(size)) << size;
        TReactionList list;
        TReadOutcome outcome = ReadReactionFile(Path, list);
        EXPECT_EQ(outcome.Status, TReadStatus::Sound) << size;
        EXPECT_EQ(outcome.Reason, "");
        EXPECT_EQ(list.size(), static_cast<std::size_t>(size));
    }
    EXPECT_EQ(fs::file_size(Path), 736u);
    ASSERT_TRUE(WriteReactionFile(Path, {}).Sound);
    EXPECT_EQ(ReadFileText(Path), Int32Bytes(0));
}

TEST_F(ReactionFileTest, RecordsSurviveASaveAndALoad) {
    TReactionList saved;
    saved.push_back(MakeReaction(std::string(99, 'x'), 7,
                                 {{"Ca3(PO4)2", INT32_MIN}, {"B", 5}, {"C", -5}, {"D", 2}, {"E", 3}},
                                 {{"F", INT32_MAX}, {"G", 0}, {"H", -1}, {"I", 1}, {"Cu(NH3)4", 2}}));
    saved.push_back(MakeReaction("caf\xE9 \x80 \xC3\xA9", -2, {}, {}));
    saved.push_back(MakeReaction("", INT32_MAX, {{"Ag", 1}}, {}));
    ASSERT_TRUE(WriteReactionFile(Path, saved).Sound);

    // Loading appends to what the list already holds.
    TReactionList loaded = SampleList(1);
    TReadOutcome outcome = ReadReactionFile(Path, loaded);
    EXPECT_EQ(outcome.Status, TReadStatus::Sound);
    EXPECT_EQ(outcome.RecordsRead, 3u);
    ASSERT_EQ(loaded.size(), 4u);
    for (std::size_t i = 0; i < saved.size(); ++i)
        ExpectSameRecord(*loaded[i + 1], *saved[i]);

    std::string first = ReadFileText(Path);
    loaded.erase(loaded.begin());
    ASSERT_TRUE(WriteReactionFile(Path, loaded).Sound);
    EXPECT_EQ(ReadFileText(Path), first);
}

// Records pass through a buffer of 4,096: a chunk dropped or repeated on either side shows here.
TEST_F(ReactionFileTest, SavesAndLoadsAcrossTheChunkBoundary) {
    for (int size : {4095, 4096, 4097, 8193}) {
        TReactionList saved;
        for (int i = 0; i < size; ++i)
            saved.push_back(MakeReaction("Q" + std::to_string(i), i, {{"Ag", i}}, {{"AgCl", -i}}));
        ASSERT_TRUE(WriteReactionFile(Path, saved).Sound) << size;
        EXPECT_EQ(fs::file_size(Path), 4 + RecordSize * static_cast<std::size_t>(size)) << size;
        TReactionList loaded;
        TReadOutcome outcome = ReadReactionFile(Path, loaded);
        EXPECT_EQ(outcome.Status, TReadStatus::Sound) << size;
        ASSERT_EQ(loaded.size(), saved.size()) << size;
        for (int i = 0; i < size; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ASSERT_STREQ(loaded[k]->Question, saved[k]->Question) << size;
            ASSERT_EQ(loaded[k]->Type, i) << size;
            ASSERT_EQ(loaded[k]->Products[0].Charge, -i) << size;
        }
        // Cut inside the last record: every complete one before it is still read.
        fs::resize_file(Path, 4 + RecordSize * static_cast<std::size_t>(size) - 1);
        loaded.clear();
        outcome = ReadReactionFile(Path, loaded);
        EXPECT_EQ(outcome.Status, TReadStatus::Damaged) << size;
        ASSERT_EQ(loaded.size(), static_cast<std::size_t>(size - 1)) << size;
        EXPECT_STREQ(loaded.back()->Question, saved[saved.size() - 2]->Question) << size;
    }
}

TEST_F(ReactionFileTest, HostileFilesYieldTheirCompleteRecords) {
    ASSERT_TRUE(WriteReactionFile(Path, SampleList(2)).Sound);
    std::string records = ReadFileText(Path).substr(4);
    std::string one = records.substr(0, RecordSize);
    struct TCase {
        const char* Name;
        std::string Bytes;
        TReadStatus Status;
        std::uint32_t Count;
        std::size_t Read;
    } cases[] = {
        {"empty file", "", TReadStatus::Damaged, 0, 0},
        {"count cut short", "\x01\x00", TReadStatus::Damaged, 0, 0},
        {"count only", Int32Bytes(2), TReadStatus::Damaged, 2, 0},
        {"last record cut short", Int32Bytes(2) + one + one.substr(0, 243), TReadStatus::Damaged, 2, 1},
        {"huge count, tiny file", Int32Bytes(0xFFFFFFFF) + one, TReadStatus::Damaged, 0xFFFFFFFF, 1},
        {"count past INT32_MAX", Int32Bytes(0x80000000) + records, TReadStatus::Damaged, 0x80000000, 2},
        // The count says where the records end: what follows is not read.
        {"trailing partial record", Int32Bytes(1) + one + one.substr(0, 100), TReadStatus::Sound, 1, 1},
        {"trailing records", Int32Bytes(1) + records, TReadStatus::Sound, 1, 1},
        {"count 0 with trailing bytes", Int32Bytes(0) + one, TReadStatus::Sound, 0, 0},
    };
    for (const TCase& c : cases) {
        WriteFileText(Path, c.Bytes);
        TReactionList list;
        TReadOutcome outcome = ReadReactionFile(Path, list);
        EXPECT_EQ(outcome.Status, c.Status) << c.Name;
        EXPECT_EQ(outcome.Count, c.Count) << c.Name;
        EXPECT_EQ(outcome.RecordsRead, c.Read) << c.Name;
        EXPECT_EQ(list.size(), c.Read) << c.Name;
        EXPECT_EQ(outcome.Reason.empty(), c.Status == TReadStatus::Sound) << c.Name;
        for (const auto& reaction : list)
            EXPECT_STREQ(reaction->Reactants[1].Formula, "Cl") << c.Name;
    }
}

TEST_F(ReactionFileTest, FieldsWithoutANulAreCutSoTheyEnd) {
    std::string record(RecordSize, 'Z');
    WriteFileText(Path, Int32Bytes(1) + record);
    TReactionList list;
    ASSERT_EQ(ReadReactionFile(Path, list).Status, TReadStatus::Sound);
    ASSERT_EQ(list.size(), 1u);
    const TReaction& reaction = *list[0];
    EXPECT_EQ(std::string(reaction.Question), std::string(99, 'Z'));
    EXPECT_EQ(reaction.Type, 0x5A5A5A5A);
    for (int i = 0; i < SlotsPerSide; ++i) {
        EXPECT_EQ(std::string(reaction.Reactants[i].Formula), std::string(9, 'Z'));
        EXPECT_EQ(std::string(reaction.Products[i].Formula), std::string(9, 'Z'));
        EXPECT_EQ(reaction.Products[i].Charge, 0x5A5A5A5A);
    }
}

TEST_F(ReactionFileTest, WhatCannotBeOpenedLeavesTheListAlone) {
    fs::create_directory(Folder.File("folder.rxn"));
    for (std::string path : {Folder.File("missing.rxn"), Folder.File("folder.rxn")}) {
        TReactionList list = SampleList(1);
        TReadOutcome outcome = ReadReactionFile(path, list);
        EXPECT_EQ(outcome.Status, TReadStatus::CannotOpen) << path;
        EXPECT_NE(outcome.Reason, "") << path;
        EXPECT_EQ(list.size(), 1u);
    }
}

TEST_F(ReactionFileTest, SavingThroughALinkReplacesTheFileItLeadsTo) {
    fs::create_directories(Folder.Path / "data");
    fs::create_directories(Folder.Path / "work");
    std::string real = Folder.File("data/library.rxn");
    ASSERT_TRUE(WriteReactionFile(real, SampleList(1)).Sound);
    fs::create_symlink("../data/library.rxn", Folder.Path / "work/kemtutor.rxn");
    fs::create_symlink("kemtutor.rxn", Folder.Path / "work/second-link.rxn");

    ASSERT_TRUE(WriteReactionFile(Folder.File("work/second-link.rxn"), SampleList(3)).Sound);

    EXPECT_EQ(fs::read_symlink(Folder.Path / "work/kemtutor.rxn"), "../data/library.rxn");
    EXPECT_EQ(fs::read_symlink(Folder.Path / "work/second-link.rxn"), "kemtutor.rxn");
    EXPECT_EQ(fs::file_size(real), 736u);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"data", "data/library.rxn", "work", "work/kemtutor.rxn",
                                                    "work/second-link.rxn"}));
}

TEST_F(ReactionFileTest, SavingKeepsThePermissions) {
    for (fs::perms perms : {fs::perms(0640), fs::perms(0604), fs::perms(0755)}) {
        ASSERT_TRUE(WriteReactionFile(Path, SampleList(1)).Sound);
        fs::permissions(Path, perms);
        ASSERT_TRUE(WriteReactionFile(Path, SampleList(2)).Sound);
        EXPECT_EQ(fs::status(Path).permissions(), perms);
        EXPECT_EQ(fs::file_size(Path), 4 + 2 * RecordSize);
    }
    // A new file gets the mode any new file gets.
    mode_t oldMask = umask(027);
    ASSERT_TRUE(WriteReactionFile(Folder.File("new.rxn"), SampleList(1)).Sound);
    umask(oldMask);
    EXPECT_EQ(fs::status(Folder.File("new.rxn")).permissions(), fs::perms(0640));
}

TEST_F(ReactionFileTest, SavingKeepsTheOwnerAndGroup) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner";
    ASSERT_TRUE(WriteReactionFile(Path, SampleList(1)).Sound);
    ASSERT_EQ(chown(Path.c_str(), 65534, 65534), 0);
    fs::permissions(Path, fs::perms(0640));
    ASSERT_TRUE(WriteReactionFile(Path, SampleList(2)).Sound);
    struct stat info {};
    ASSERT_EQ(stat(Path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(fs::file_size(Path), 4 + 2 * RecordSize);
}

// A folder the user cannot write, holding a library the user can: the one case in which the file
// is rewritten in place, every byte first, then cut to its length.
TEST_F(ReactionFileTest, WhereOnlyTheFileIsWritableItIsRewrittenInPlace) {
    ASSERT_TRUE(WriteReactionFile(Path, SampleList(3)).Sound);
    WriteFileText(Folder.File("locked.rxn"), "old bytes");
    fs::permissions(Path, fs::perms(0666));
    fs::permissions(Folder.File("locked.rxn"), fs::perms(0644));
    fs::permissions(Folder.Path, fs::perms(0555));
    struct stat before {};
    ASSERT_EQ(stat(Path.c_str(), &before), 0);

    EXPECT_EQ(RunAsOtherUser([&] { return WriteReactionFile(Path, SampleList(1)).Sound ? 0 : 1; }), 0);
    // A file the user cannot write either, and a new file, fail as they did.
    for (std::string other : {Folder.File("locked.rxn"), Folder.File("new.rxn")})
        EXPECT_EQ(RunAsOtherUser([&] { return WriteReactionFile(other, SampleList(1)).Sound ? 0 : 1; }), 1);
    fs::permissions(Folder.Path, fs::perms(0755));

    struct stat after {};
    ASSERT_EQ(stat(Path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, rewritten";
    EXPECT_EQ(fs::file_size(Path), 4 + RecordSize);
    TReactionList list;
    EXPECT_EQ(ReadReactionFile(Path, list).Status, TReadStatus::Sound);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(ReadFileText(Folder.File("locked.rxn")), "old bytes");
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"kemtutor.rxn", "locked.rxn"}));
}

// A save killed at any moment leaves the old file or the new one. Only a kill that lands while the
// finished file is being named leaves a copy beside it; a temporary file named from the start is
// left by most kills (about 30 of 40). How often a kill lands in the naming window depends on how
// busy the machine is, so the bound leaves room for a loaded machine.
TEST_F(ReactionFileTest, AKilledSaveLeavesTheOldOrTheNewFileAndAlmostNeverACopy) {
    int probe = open(Folder.Path.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the temporary folder's file system has no unnamed files";
    close(probe);
    const TReactionList small = SampleList(1000);
    const TReactionList large = SampleList(3000);
    ASSERT_TRUE(WriteReactionFile(Path, small).Sound);
    std::mt19937 random(12345);
    int copiesLeft = 0;
    for (int kill = 0; kill < 40; ++kill) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                WriteReactionFile(Path, i % 2 ? small : large);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + random() % 20000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (const std::string& name : FolderNames())
            if (name != "kemtutor.rxn") {
                ASSERT_TRUE(name.starts_with("kemtutor.rxn.tmp-")) << name;
                fs::remove(Folder.Path / name);
                ++copiesLeft;
            }
        TReactionList list;
        ASSERT_EQ(ReadReactionFile(Path, list).Status, TReadStatus::Sound) << "kill " << kill;
        ASSERT_TRUE(list.size() == small.size() || list.size() == large.size()) << list.size();
    }
    EXPECT_LE(copiesLeft, 8);
}
// Where every name for the copy is taken, the damaged file is not replaced and no copy is named.
TEST_F(ReactionFileTest, ADamagedFileThatCannotBeKeptIsNotReplaced) {
    WriteFileText(Path, Int32Bytes(5) + "short");
    for (int n = 1; n <= 100; ++n)
        WriteFileText(Path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n)), "taken");
    bool keepDamaged = true;
    std::string kept = "stale";
    const TWriteOutcome outcome = WriteKeepingDamaged(Path, SampleList(1), keepDamaged, kept);
    EXPECT_FALSE(outcome.Sound);
    EXPECT_NE(outcome.Reason.find("cannot create " + Path + ".damaged-100"), std::string::npos)
        << outcome.Reason;
    EXPECT_EQ(kept, "");
    EXPECT_TRUE(keepDamaged);
    EXPECT_EQ(ReadFileText(Path), Int32Bytes(5) + "short");
}

// Tests run as root, whom permissions do not stop: the failures come from a folder that is a
// file, a target that is a folder, and a file size limit that stops the write half-way.
class FailedSaveTest : public ReactionFileTest {
protected:
    void SetUp() override {
        getrlimit(RLIMIT_FSIZE, &OldLimit);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override {
        setrlimit(RLIMIT_FSIZE, &OldLimit);
        std::signal(SIGXFSZ, OldHandler);
    }

    rlimit OldLimit{};
    void (*OldHandler)(int) = nullptr;
};

TEST_F(FailedSaveTest, LeavesTheOldFileAndNoTemporaryFile) {
    ASSERT_TRUE(WriteReactionFile(Path, SampleList(3)).Sound);
    WriteFileText(Folder.File("plain-file"), "not a folder");
    fs::create_directory(Folder.File("folder.rxn"));
    std::string old = ReadFileText(Path);
    std::set<std::string> names = FolderNames();

    struct TCase {
        std::string Target;
        bool LimitFileSize;
        const char* Reason;
    } cases[] = {
        {Folder.File("plain-file/kemtutor.rxn"), false, "Not a directory"},
        {Folder.File("folder.rxn"), false, "is not a regular file"},
        {Path, true, "File too large"},
    };
    for (const TCase& c : cases) {
        if (c.LimitFileSize) {
            rlimit limit{1000, OldLimit.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        TWriteOutcome outcome = WriteReactionFile(c.Target, SampleList(10));
        setrlimit(RLIMIT_FSIZE, &OldLimit);
        EXPECT_FALSE(outcome.Sound) << c.Target;
        EXPECT_NE(outcome.Reason.find(c.Reason), std::string::npos) << outcome.Reason;
        EXPECT_EQ(ReadFileText(Path), old) << c.Target;
        EXPECT_EQ(FolderNames(), names) << c.Target;
    }
    EXPECT_TRUE(fs::is_directory(Folder.File("folder.rxn")));

    // A name in the working folder is reported with the folder it stands for.
    const fs::path previous = fs::current_path();
    fs::current_path(Folder.Path);
    const TWriteOutcome relative = WriteReactionFile("plain-file/kemtutor.rxn", SampleList(1));
    fs::current_path(previous);
    EXPECT_NE(relative.Reason.find("in " + (Folder.Path / "plain-file").string() + ": Not a directory"),
              std::string::npos)
        << relative.Reason;
}

} // namespace
