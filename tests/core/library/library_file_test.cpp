#include "library/library_file.h"

#include "make_reaction.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

TReactionList OneReaction(const char* question) {
    TReactionList list;
    list.push_back(MakeReaction(question, rtRedox, {{"Fe", 3}}, {{"Fe", 2}}));
    return list;
}

// Another program writes the file; keepTime gives it back its old modification time, as a coarse
// clock would show it.
void WriteBehind(const std::string& path, const char* question, bool keepTime) {
    struct stat before {};
    ::stat(path.c_str(), &before);
    ASSERT_TRUE(WriteReactionFile(path, OneReaction(question)).Sound);
    if (keepTime) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
}

TEST(LibraryFile, IsUnchangedUntilAnotherProgramWritesIt) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    ASSERT_TRUE(WriteReactionFile(path, OneReaction("ours")).Sound);
    for (const bool keepTime : {false, true}) {
        TLibraryFile file(path);
        TReactionList list;
        file.Load(list);
        EXPECT_TRUE(file.Unchanged());
        // The same size, and with keepTime the same time: only the contents tell.
        WriteBehind(path, keepTime ? "oth2" : "othr", keepTime);
        EXPECT_FALSE(file.Unchanged()) << keepTime;
        // Its own save is the file as it now stands.
        std::string kept;
        ASSERT_TRUE(file.Save(list, kept).Sound);
        EXPECT_TRUE(file.Unchanged());
    }
}

TEST(LibraryFile, AFileMadeOrRemovedSinceTheLoadIsAChange) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    TLibraryFile file(path);
    TReactionList list;
    EXPECT_EQ(file.Load(list).Status, TReadStatus::CannotOpen);
    EXPECT_TRUE(file.Unchanged()); // missing then and now
    WriteBehind(path, "theirs", false);
    EXPECT_FALSE(file.Unchanged());
    file.Load(list);
    EXPECT_TRUE(file.Unchanged());
    std::remove(path.c_str());
    EXPECT_FALSE(file.Unchanged());
    // A failed save leaves what it knew of the file as it was.
    std::string kept;
    ::mkdir(path.c_str(), 0755);
    EXPECT_FALSE(file.Save(list, kept).Sound);
    EXPECT_FALSE(file.Unchanged());
}

// The load takes its stamp from the bytes it reads: whatever the file holds beyond its records, or
// short of them, the file left alone is unchanged.
TEST(LibraryFile, ALoadedFileLeftAloneIsUnchangedWhateverItHolds) {
    TTempFolder temp;
    const std::string path = temp.File("kemtutor.rxn");
    ASSERT_TRUE(WriteReactionFile(path, OneReaction("ours")).Sound);
    const std::string records = ReadFileText(path);
    for (const std::string& bytes : {records, records + "trailing bytes", records.substr(0, 100),
                                     std::string("\x01"), std::string(), std::string(70000, 'x')}) {
        WriteFileText(path, bytes);
        TLibraryFile file(path);
        TReactionList list;
        file.Load(list);
        EXPECT_TRUE(file.Unchanged()) << bytes.size() << " bytes";
    }
}

} // namespace
