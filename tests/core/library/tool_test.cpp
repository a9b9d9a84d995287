// kemtutor-rxn run as a program, as the build and teachers run it.

#include "library/reaction_file.h"
#include "library/text_format.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

struct TRun {
    int Exit;
    std::string Out;
    std::string Err;
};

class ToolTest : public testing::Test {
protected:
    TTempFolder Folder;

    TRun Run(const std::string& arguments) {
        std::string command = std::string("'") + KEM_RXN_TOOL + "' " + arguments + " >'" +
                              Folder.File("out") + "' 2>'" + Folder.File("err") + "'";
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(Folder.File("out")),
                ReadFileText(Folder.File("err"))};
    }
    std::string Quoted(std::string_view name) { return "'" + Folder.File(name) + "'"; }
};

TEST_F(ToolTest, ImportAndExportRoundTripBothWays) {
    std::string sample = KEM_DATA_DIR "/reactions.tsv";
    TRun import = Run("import '" + sample + "' " + Quoted("a.rxn"));
    ASSERT_EQ(import.Exit, 0) << import.Err;
    EXPECT_EQ(import.Out + import.Err, "");

    TRun exported = Run("export " + Quoted("a.rxn"));
    ASSERT_EQ(exported.Exit, 0) << exported.Err;
    TReactionList records;
    ASSERT_EQ(ReadReactionFile(Folder.File("a.rxn"), records).Status, TReadStatus::Sound);
    EXPECT_EQ(exported.Out, ExportLibraryText(records));
    EXPECT_EQ(records.size(), 60u);

    WriteFileText(Folder.File("a.tsv"), exported.Out);
    ASSERT_EQ(Run("import " + Quoted("a.tsv") + " " + Quoted("b.rxn")).Exit, 0);
    EXPECT_EQ(ReadFileText(Folder.File("b.rxn")), ReadFileText(Folder.File("a.rxn")));
    EXPECT_EQ(Run("export " + Quoted("b.rxn")).Out, exported.Out);
}

TEST_F(ToolTest, ImportWithABadLineWritesNothing) {
    WriteFileText(Folder.File("bad.tsv"), "redox\tQ\tZn -> Zn^2+\nredox\tQ\tZn -> Qq\nredox\tQ\tZn\n");
    TRun run = Run("import " + Quoted("bad.tsv") + " " + Quoted("out.rxn"));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, Folder.File("bad.tsv") +
                           ":2: formula \"Qq\": \"Qq\" is not an element of the keyboard\n" +
                           Folder.File("bad.tsv") + ":3: the equation has no \"->\"\n");
    EXPECT_FALSE(std::filesystem::exists(Folder.File("out.rxn")));
}

TEST_F(ToolTest, ExportOfADamagedFilePrintsItsCompleteRecords) {
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Q", rtRedox));
    ASSERT_TRUE(WriteReactionFile(Folder.File("a.rxn"), list).Sound);
    std::string bytes = ReadFileText(Folder.File("a.rxn"));
    bytes[0] = 3;
    WriteFileText(Folder.File("a.rxn"), bytes + bytes.substr(4, 200));

    TRun run = Run("export " + Quoted("a.rxn"));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, ExportLibraryText(list));
    EXPECT_NE(run.Err.find(Folder.File("a.rxn") + " is damaged"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("1 records read"), std::string::npos) << run.Err;
}

TEST_F(ToolTest, FilesThatCannotBeOpenedOrWrittenFail) {
    WriteFileText(Folder.File("good.tsv"), "redox\tQ\tZn -> Zn^2+\n");
    struct TCase {
        std::string Arguments;
        std::string Err;
    } cases[] = {
        {"export " + Quoted("missing.rxn"), "kemtutor-rxn: cannot open " + Folder.File("missing.rxn")},
        {"import " + Quoted("missing.tsv") + " " + Quoted("out.rxn"),
         "kemtutor-rxn: cannot open " + Folder.File("missing.tsv")},
        {"import " + Quoted("good.tsv") + " " + Quoted("good.tsv/out.rxn"),
         "kemtutor-rxn: cannot write " + Folder.File("good.tsv/out.rxn")},
    };
    for (const TCase& c : cases) {
        TRun run = Run(c.Arguments);
        EXPECT_EQ(run.Exit, 1) << c.Arguments;
        EXPECT_TRUE(run.Err.starts_with(c.Err)) << run.Err;
        EXPECT_EQ(run.Out, "") << c.Arguments;
    }
}

TEST_F(ToolTest, UsageErrorsExitWith2) {
    for (const char* arguments :
         {"", "export", "import a.tsv", "export a b", "convert a.rxn", "--help extra"}) {
        TRun run = Run(arguments);
        EXPECT_EQ(run.Exit, 2) << arguments;
        EXPECT_TRUE(run.Err.starts_with("usage: kemtutor-rxn ")) << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
    }
    TRun help = Run("--help");
    EXPECT_EQ(help.Exit, 0);
    EXPECT_TRUE(help.Out.starts_with("usage: kemtutor-rxn ")) << help.Out;
    EXPECT_EQ(help.Err, "");
}

} // namespace
