#include "results/results_file.h"

#include "results/results_folder.h"
#include "results/results_format.h"
#include "results/results_reader.h"

#include "other_user.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

TQuizRecord StartedQuiz(std::string name) {
    TQuizRecord quiz;
    quiz.Name = std::move(name);
    quiz.Start = "2027-01-02T14:50:07+01:00";
    return quiz;
}

TQuestionRecord Question(int points) {
    TQuestionRecord q;
    q.Question = "Q" + std::to_string(points);
    q.FirstPoints = q.FinalPoints = points;
    return q;
}

std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

mode_t PermissionsOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TQuizRecord ReadBack(const std::string& path) {
    TQuizRecord quiz;
    std::string reason;
    EXPECT_TRUE(ParseResults(ReadFileText(path), quiz, reason)) << reason;
    return quiz;
}

} // namespace

// In a folder of the student's own the file is theirs alone; each question rewrites it whole and
// leaves nothing else behind.
TEST(ResultsFileTest, WritesAPrivateFileWholeAfterEachQuestion) {
    TTempFolder folder;
    TResultsFile file(StartedQuiz(""));
    ASSERT_TRUE(file.Create(folder.Path, false).Sound);
    EXPECT_THAT(FilesOf(folder.Path), ElementsAre(fs::path(file.Path())));
    EXPECT_TRUE(file.Path().ends_with(".kemresults"));
    EXPECT_EQ(PermissionsOf(file.Path()), 0600U);
    EXPECT_EQ(ReadBack(file.Path()).Name, NoName);
    TResultsFile unstarted({});
    ASSERT_TRUE(unstarted.Create(folder.Path, false).Sound);
    EXPECT_EQ(ReadBack(unstarted.Path()).Start.size(), 25U) << "started now";
    std::filesystem::remove(unstarted.Path());
    EXPECT_TRUE(ReadBack(file.Path()).Questions.empty());
    for (int points : {3, 1}) {
        ASSERT_TRUE(file.Add(Question(points)).Sound);
        EXPECT_EQ(ReadBack(file.Path()), file.Quiz());
    }
    EXPECT_EQ(ReadBack(file.Path()).Questions.size(), 2U);
    EXPECT_EQ(FilesOf(folder.Path).size(), 1U);
    EXPECT_EQ(PermissionsOf(file.Path()), 0600U);
    TResultsFile second(StartedQuiz("B"));
    ASSERT_TRUE(second.Create(folder.Path, false).Sound);
    EXPECT_NE(second.Path(), file.Path());
}

// Three students write into the teacher's drop box, which none of them may list, and the teacher
// reads what each wrote.
TEST(ResultsFileTest, WritesIntoADropBoxItsOwnerReads) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can be three students and their teacher";
    TTempFolder folder;
    const fs::path box = folder.Path / "box";
    ASSERT_EQ(::mkdir(box.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(box.c_str(), 01733), 0);
    ASSERT_EQ(::chmod(folder.Path.c_str(), 0755), 0);
    const unsigned students[] = {65534, 65533, 65532};
    for (const unsigned student : students) {
        const int exit = RunAsOtherUser(
            [&box, student] {
                std::vector<std::string> files;
                std::vector<TSkippedFile> skipped;
                std::string reason;
                if (ListResultsFolder(box, files, skipped, reason))
                    return 1; // the box must not be listable, or the test shows nothing
                TResultsFile file(StartedQuiz("Student " + std::to_string(student)));
                if (!file.Create(box, false).Sound || !file.Add(Question(2)).Sound ||
                    !file.Add(Question(3)).Sound)
                    return 2;
                return 0;
            },
            student);
        ASSERT_EQ(exit, 0) << student;
    }
    std::vector<std::string> names;
    for (const fs::path& file : FilesOf(box)) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0644U);
        const TQuizRecord quiz = ReadBack(file.string());
        EXPECT_EQ(quiz.Name, "Student " + std::to_string(info.st_uid)) << "each file is its writer's";
        EXPECT_EQ(quiz.Questions.size(), 2U);
        names.push_back(quiz.Name);
    }
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("Student 65534", "Student 65533", "Student 65532"));
}

// A folder that cannot be written gives its reason; only the default folder is made where missing.
TEST(ResultsFileTest, SaysWhyAFolderCannotBeWritten) {
    TTempFolder folder;
    ASSERT_EQ(::chmod(folder.Path.c_str(), 0755), 0);
    const fs::path closed = folder.Path / "closed";
    ASSERT_EQ(::mkdir(closed.c_str(), 0555), 0);
    WriteFileText(folder.File("file"), "x");
    struct Case {
        fs::path Folder;
        bool Make;
        const char* Reason;
    };
    const Case cases[] = {
        {closed, false, "cannot create a file in "},
        {closed, true, "Permission denied"},
        {folder.Path / "missing", false, "cannot open the folder "},
        {folder.Path / "missing", false, "No such file or directory"},
        {folder.Path / "file", false, " is not a folder"},
        {folder.Path / "missing" / "below", true, "cannot make the folder "},
    };
    for (const Case& c : cases) {
        const int exit = RunAsOtherUser([&c] {
            TResultsFile file(StartedQuiz("A"));
            const TWriteOutcome outcome = file.Create(c.Folder, c.Make);
            return outcome.Sound ? 1 : outcome.Reason.find(c.Reason) != std::string::npos ? 0 : 2;
        });
        EXPECT_EQ(exit, 0) << c.Folder << " " << c.Reason;
    }
    EXPECT_TRUE(FilesOf(closed).empty());
    TResultsFile file(StartedQuiz("A"));
    ASSERT_TRUE(file.Create(folder.Path / "made", true).Sound);
    EXPECT_EQ(PermissionsOf(folder.Path / "made"), 0700U);
    EXPECT_FALSE(fs::exists(folder.Path / "missing"));
}

// The results folder is "results" beside the library until the settings beside it name another;
// naming it keeps the other settings.
TEST(ResultsFileTest, KeepsTheResultsFolderBesideTheLibrary) {
    TTempFolder folder;
    const std::string library = folder.File("kemtutor.rxn");
    EXPECT_EQ(ResultsFolderOf(library).Path, folder.Path / "results");
    EXPECT_FALSE(ResultsFolderOf(library).Named);
    WriteFileText(folder.File("kemtutor.ini"), "balanced-quiz=1\n");
    struct Case {
        std::string Named;
        fs::path Folder;
    };
    for (const Case& c : {Case{"/srv/class results", "/srv/class results"}, Case{"box", folder.Path / "box"},
                          Case{"", folder.Path / "results"}}) {
        ASSERT_TRUE(NameResultsFolder(library, c.Named).Sound);
        EXPECT_EQ(ResultsFolderOf(library).Path, c.Folder);
        EXPECT_EQ(ResultsFolderOf(library).Named, !c.Named.empty());
        EXPECT_THAT(ReadFileText(folder.File("kemtutor.ini")), HasSubstr("balanced-quiz=1\n"));
    }
    EXPECT_THAT(NameResultsFolder(library, "a\nb").Reason, HasSubstr("line break"));
    EXPECT_EQ(ResultsFolderOf("kemtutor.rxn").Path, fs::path(".") / "results");
}

// Settings that are there but cannot be read are never written over.
TEST(ResultsFileTest, NeverWritesOverUnreadableSettings) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file its owner cannot read needs another user";
    TTempFolder folder;
    ASSERT_EQ(::chmod(folder.Path.c_str(), 0777), 0);
    WriteFileText(folder.File("kemtutor.ini"), "secret=1\n");
    ASSERT_EQ(::chmod(folder.File("kemtutor.ini").c_str(), 0600), 0);
    const std::string library = folder.File("kemtutor.rxn");
    const int exit = RunAsOtherUser([&library] {
        const TWriteOutcome outcome = NameResultsFolder(library, "/elsewhere");
        return outcome.Sound ? 1 : outcome.Reason.find("cannot read ") != std::string::npos ? 0 : 2;
    });
    ASSERT_NE(exit, 100);
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(ReadFileText(folder.File("kemtutor.ini")), "secret=1\n");
}

// Every whole file is read and every other one is named with its reason; reading goes on.
TEST(ResultsFileTest, SkipsWhatItCannotReadAndGoesOn) {
    TTempFolder folder;
    TResultsFile good(StartedQuiz("Good"));
    ASSERT_TRUE(good.Create(folder.Path, false).Sound);
    ASSERT_TRUE(good.Add(Question(3)).Sound);
    const std::string whole = ReadFileText(good.Path());
    WriteFileText(folder.File("a-cut.kemresults"), whole.substr(0, whole.size() - 3));
    WriteFileText(folder.File("b-notes.txt"), "notes");
    WriteFileText(folder.File("c-newer.kemresults"), "kemtutor-results\t9\n");
    WriteFileText(good.Path() + ".tmp-12-0", whole);
    WriteFileText(folder.File(".hidden"), "x");
    fs::create_directory(folder.Path / "sub");
    std::vector<std::string> files;
    std::vector<TSkippedFile> skipped;
    std::string reason;
    ASSERT_TRUE(ListResultsFolder(folder.Path, files, skipped, reason)) << reason;
    files.push_back(folder.File("gone.kemresults"));
    std::vector<std::string> names;
    ReadResultsFiles(
        files, [&names](const std::string&, const TQuizRecord& quiz) { names.push_back(quiz.Name); },
        skipped);
    EXPECT_THAT(names, ElementsAre("Good"));
    std::vector<std::string> told;
    for (const TSkippedFile& s : skipped)
        told.push_back(fs::path(s.File).filename().string() + ": " + s.Reason);
    const std::string leftOver = fs::path(good.Path()).filename().string() + ".tmp-12-0";
    EXPECT_THAT(told,
                ElementsAre(leftOver + ": left by a save that was cut off", "a-cut.kemresults: cut short",
                            "b-notes.txt: not a Kem Tutor results file",
                            "c-newer.kemresults: written by a newer version of Kem Tutor (results format 9)",
                            "gone.kemresults: No such file or directory"));
}
