// kemtutor-rxn run as a program, as the build and teachers run it.

#include "library/reaction_file.h"
#include "results/results_file.h"

#include "make_reaction.h"
#include "temp_folder.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* Header =
    "# Kem Tutor reaction library: TYPE, QUESTION and EQUATION separated by TABs\n";

class ToolTest : public testing::Test {
protected:
    TTempFolder Folder;
    fs::path Work = Folder.Path / "work";

    void SetUp() override { fs::create_directory(Work); }

    TToolRun Run(const std::string& arguments, const std::string& shellPrefix = "", std::string out = "") {
        return RunTool(Folder, arguments, shellPrefix, std::move(out));
    }
    std::string File(std::string_view name) const { return (Work / name).string(); }
    std::string Quoted(std::string_view name) const { return "'" + File(name) + "'"; }

    // The names in the working folder, each marked with its kind.
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Work)) {
            const char* kind = entry.is_directory()        ? "/"
                               : entry.is_fifo()           ? "|"
                               : entry.is_character_file() ? "%"
                               : entry.is_regular_file()   ? ""
                                                           : "?";
            names.insert(entry.path().filename().string() + kind);
        }
        return names;
    }
};

// The sample library's lines as written in it, without its comments.
std::string SampleReactionLines() {
    std::string text = ReadFileText(KEM_DATA_DIR "/reactions.tsv");
    std::string lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start + 1);
        start = end == std::string::npos ? text.size() : end + 1;
        if (!line.starts_with('#'))
            lines += line;
    }
    return lines;
}

TEST_F(ToolTest, TheSampleLibraryImportsAndExportsAsWritten) {
    TToolRun import = Run("import '" KEM_DATA_DIR "/reactions.tsv' " + Quoted("a.rxn"));
    ASSERT_EQ(import.Exit, 0) << import.Err;
    EXPECT_EQ(import.Out + import.Err, "");
    EXPECT_EQ(fs::file_size(File("a.rxn")), 4u + 244 * 60);

    TToolRun exported = Run("export " + Quoted("a.rxn"));
    ASSERT_EQ(exported.Exit, 0) << exported.Err;
    EXPECT_EQ(exported.Out, Header + SampleReactionLines());
    EXPECT_EQ(exported.Err, "");
}

// Records a file can hold but the keyboard could not have made: binary, text, binary again.
TEST_F(ToolTest, RecordsOnlyAFileCanHoldComeBackFromTheirText) {
    TReactionList list;
    list.push_back(MakeReaction("caf\xE9\tau lait", 9, {{"Ag", 1}, {"Cl", -1}}, {}));
    list.push_back(MakeReaction("", rtMiscellaneous, {}, {}));
    list.push_back(MakeReaction("Q", rtRedox, {{"Fe", 7}, {"Xx", 0}}, {{"Ag Cl", -1}, {"S", INT32_MIN}}));
    ASSERT_TRUE(WriteReactionFile(File("a.rxn"), list).Sound);

    TToolRun exported = Run("export " + Quoted("a.rxn"));
    ASSERT_EQ(exported.Exit, 0) << exported.Err;
    EXPECT_EQ(exported.Out, std::string(Header) +
                                "9\tcaf\\xE9\\tau lait\tAg+ + Cl- ->\n"
                                "miscellaneous\t\t->\n"
                                "redox\tQ\t{Fe}^7+ + {Xx} -> {Ag\\x20Cl}- + {S}^2147483648-\n");
    WriteFileText(File("a.tsv"), exported.Out);
    TToolRun imported = Run("import " + Quoted("a.tsv") + " " + Quoted("b.rxn"));
    ASSERT_EQ(imported.Exit, 0) << imported.Err;
    EXPECT_EQ(ReadFileText(File("b.rxn")), ReadFileText(File("a.rxn")));
}

TEST_F(ToolTest, ExportOfADamagedFilePrintsItsCompleteRecords) {
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Q", rtRedox));
    ASSERT_TRUE(WriteReactionFile(File("a.rxn"), list).Sound);
    std::string bytes = ReadFileText(File("a.rxn"));
    bytes[0] = 3;
    WriteFileText(File("a.rxn"), bytes + bytes.substr(4, 200));

    TToolRun run = Run("export " + Quoted("a.rxn"));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, std::string(Header) + "redox\tQ\t->\n");
    EXPECT_EQ(run.Err, "kemtutor-rxn: " + File("a.rxn") +
                           " is damaged (the file ends after 1 of the 3 records its count claims); 1 records "
                           "read\n");
}

// What a careless or hostile user may hand the tool: each fails with its reason, leaves the
// library byte for byte, and leaves no file behind.
TEST_F(ToolTest, HostileInputsFailWithTheirReasonAndChangeNothing) {
    WriteFileText(File("one.tsv"), ReadFileText(KEM_DATA_DIR "/reactions.tsv"));
    ASSERT_EQ(Run("import " + Quoted("one.tsv") + " " + Quoted("lib.rxn")).Exit, 0);
    fs::create_directory(File("folder"));
    ASSERT_EQ(mkfifo(File("fifo").c_str(), 0644), 0);
    bool device = mknod(File("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; // /dev/full
    WriteFileText(File("bad.tsv"), "redox\tQ\tZn -> Zn^2+\nredox\tQ\tZn -> Qq\nredox\tQ\tZn\n");
    WriteFileText(File("huge.tsv"), "\x01\xFF" + std::string(10'000'000, 'x') + "\tQ\tZn -> Zn\n");
    const std::string library = ReadFileText(File("lib.rxn"));
    const std::set<std::string> listing = Listing();

    const std::string lib = File("lib.rxn");
    struct TCase {
        const char* Name;
        std::string Arguments;
        std::string Err;
        std::string ShellPrefix = "";
        std::string Out = "";
    } cases[] = {
        {"export of a missing file", "export " + Quoted("missing.rxn"),
         "kemtutor-rxn: cannot open " + File("missing.rxn") + ": No such file or directory\n"},
        {"import of a missing text", "import " + Quoted("missing.tsv") + " " + Quoted("lib.rxn"),
         "kemtutor-rxn: cannot open " + File("missing.tsv") + ": No such file or directory\n"},
        {"import into a folder that is a file",
         "import " + Quoted("one.tsv") + " " + Quoted("one.tsv/lib.rxn"),
         "kemtutor-rxn: cannot write " + File("one.tsv/lib.rxn") + ": cannot create a file in " +
             File("one.tsv") + ": Not a directory\n"},
        {"import of a folder", "import " + Quoted("folder") + " " + Quoted("lib.rxn"),
         "kemtutor-rxn: cannot open " + File("folder") + ": Is a directory\n"},
        {"import of a text that cannot be read to its end", "import /proc/self/mem " + Quoted("lib.rxn"),
         "kemtutor-rxn: cannot read /proc/self/mem: Input/output error\n"},
        {"import of a FIFO with no writer", "import " + Quoted("fifo") + " " + Quoted("lib.rxn"),
         "kemtutor-rxn: cannot open " + File("fifo") + ": not a regular file\n"},
        {"export of a FIFO with no writer", "export " + Quoted("fifo"),
         "kemtutor-rxn: cannot open " + File("fifo") + ": not a regular file\n"},
        {"import over a FIFO", "import " + Quoted("one.tsv") + " " + Quoted("fifo"),
         "kemtutor-rxn: cannot write " + File("fifo") + ": " + File("fifo") + " is not a regular file\n"},
        {"import over a folder", "import " + Quoted("one.tsv") + " " + Quoted("folder"),
         "kemtutor-rxn: cannot write " + File("folder") + ": " + File("folder") + " is not a regular file\n"},
        {"import over a device", "import " + Quoted("one.tsv") + " " + Quoted("full"),
         "kemtutor-rxn: cannot write " + File("full") + ": " + File("full") + " is not a regular file\n"},
        {"export to a full disk", "export " + Quoted("lib.rxn"),
         "kemtutor-rxn: cannot write the export: No space left on device\n", "", "/dev/full"},
        {"import under a file size limit", "import " + Quoted("one.tsv") + " " + Quoted("lib.rxn"),
         "kemtutor-rxn: cannot write " + lib + ": cannot write the new file in " + Work.string() +
             ": File too large\n",
         "ulimit -f 8;"},
        {"import with bad lines", "import " + Quoted("bad.tsv") + " " + Quoted("lib.rxn"),
         File("bad.tsv") + ":2: formula \"Qq\": \"Qq\" is not an element of the keyboard\n" +
             File("bad.tsv") + ":3: the equation has no \"->\"\n"},
        {"import of a 10 MB field", "import " + Quoted("huge.tsv") + " " + Quoted("lib.rxn"),
         File("huge.tsv") + ":1: type \"\\x01\\xFF" + std::string(38, 'x') +
             "\"… is none of precipitation, acid-base, redox, complex-ion or miscellaneous\n"},
    };
    for (const TCase& c : cases) {
        if (!device && c.Arguments.ends_with(Quoted("full")))
            continue; // only root may make a device
        TToolRun run = Run(c.Arguments, c.ShellPrefix, c.Out);
        EXPECT_EQ(run.Exit, 1) << c.Name;
        EXPECT_EQ(run.Err, c.Err) << c.Name;
        EXPECT_EQ(ReadFileText(lib), library) << c.Name;
        EXPECT_EQ(Listing(), listing) << c.Name;
    }
}

// What --help lists is what the tool does: each command its table names, run with an example of
// each argument the table gives it, runs and succeeds, and the usage line shows it the same way.
TEST_F(ToolTest, EveryCommandTheHelpListsRuns) {
    TToolRun help = Run("--help");
    ASSERT_EQ(help.Exit, 0);
    EXPECT_EQ(help.Err, "");
    const std::string usage = help.Out.substr(0, help.Out.find('\n'));
    EXPECT_TRUE(usage.starts_with("usage: kemtutor-rxn ")) << usage;

    ASSERT_EQ(Run("import '" KEM_DATA_DIR "/reactions.tsv' " + Quoted("sample.rxn")).Exit, 0);
    const std::map<std::string, std::string> examples = {
        {"FILE.rxn", Quoted("sample.rxn")},
        {"FILE.tsv", "'" KEM_DATA_DIR "/reactions.tsv'"},
        {"OUT.rxn", Quoted("out.rxn")},
        {"FILE", Quoted("sample.rxn")},
        {"\"QUESTION\"", "'AgNO3(aq) + NaCl(aq) ->'"},
        {"\"EQUATION\"", "'Ag+ + Cl- -> AgCl'"},
        {"FOLDER", Quoted("results")},
        {"[--detail]", "--detail"},
        {"[--since", "--since"},
        {"YYYY-MM-DD]", "2027-01-02"},
        {"[--type", "--type"},
        {"TYPE]...", "redox"},
        {"[--count", "--count"},
        {"N]", "3"},
        {"[--seed", "--seed"},
        {"S]", "5"},
    };
    fs::create_directory(File("results"));
    int commands = 0;
    std::istringstream lines(help.Out);
    for (std::string line; std::getline(lines, line);) {
        // "  NAME ARGUMENTS  what it does"; a description goes on under it, indented further.
        if (!line.starts_with("  ") || !std::islower(static_cast<unsigned char>(line[2])))
            continue;
        const std::string synopsis = line.substr(2, line.find("  ", 2) - 2);
        EXPECT_NE(usage.find("kemtutor-rxn " + synopsis), std::string::npos) << synopsis;
        std::istringstream words(synopsis);
        std::string arguments;
        words >> arguments; // the command's name
        for (std::string word; words >> word;) {
            ASSERT_TRUE(examples.contains(word)) << synopsis << ": no example of " << word;
            arguments += " " + examples.at(word);
        }
        TToolRun run = Run(arguments);
        EXPECT_EQ(run.Exit, 0) << arguments << "\n" << run.Err;
        EXPECT_EQ(run.Err, "") << arguments;
        fs::remove(File("out.rxn"));
        ++commands;
    }
    EXPECT_GT(commands, 0);

    for (const char* arguments :
         {"", "export", "import a.tsv", "export a b", "convert a.rxn", "--help extra", "results",
          "results f --since", "results f --since 2027-1-2", "results f --since 2027-13-01",
          "results f --all", "results f --detail --detail"}) {
        TToolRun run = Run(arguments);
        EXPECT_EQ(run.Exit, 2) << arguments;
        EXPECT_EQ(run.Err, usage + "\n") << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
    }
}

} // namespace

namespace {

// results prints the CSV of the whole files and names each skipped one, with its reason, on
// standard error; a folder it cannot list is its failure.
TEST_F(ToolTest, ResultsPrintsTheCsvAndNamesWhatItSkips) {
    const fs::path results = Work / "results";
    fs::create_directory(results);
    for (const char* start : {"2027-01-02T09:00:00+01:00", "2027-01-05T09:00:00+01:00"}) {
        TQuizRecord quiz;
        quiz.Name = "Ana, \"A\"";
        quiz.Start = start;
        TResultsFile file(quiz);
        ASSERT_TRUE(file.Create(results, false).Sound);
        TQuestionRecord question;
        question.Question = "AgNO3(aq) + NaCl(aq) ->";
        question.FirstPoints = 2;
        question.FinalPoints = 3;
        ASSERT_TRUE(file.Add(question).Sound);
    }
    WriteFileText((results / "cut.kemresults").string(), "kemtutor-results\t1\nname\tBen\n");
    TToolRun run = Run("results " + Quoted("results"));
    EXPECT_EQ(run.Exit, 0);
    EXPECT_TRUE(run.Out.starts_with("Name,Quizzes,Questions,First check points,")) << run.Out;
    EXPECT_NE(run.Out.find("\r\n\"Ana, \"\"A\"\"\",2,2,4,6,0,2,4,6,0,"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Err, "kemtutor-rxn: skipped " + (results / "cut.kemresults").string() + ": cut short\n");

    run = Run("results " + Quoted("results") + " --since 2027-01-03 --detail");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_TRUE(run.Out.starts_with("Name,Date,Time,")) << run.Out;
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 2) << "the header and the later quiz";
    EXPECT_TRUE(run.Out.ends_with("\r\n\"Ana, \"\"A\"\"\",2027-01-05,09:00:00,net ionic,no,Precipitation,"
                                  "AgNO3(aq) + NaCl(aq) ->,,,2,3,no,,0,no,0\r\n"))
        << run.Out;

    run = Run("results " + Quoted("missing"));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "kemtutor-rxn: cannot list " + File("missing") + ": No such file or directory\n");
}

} // namespace
