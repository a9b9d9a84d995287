// kemtutor-rxn check, suggest and balance.

#include "tool_run.h"

#include <gtest/gtest.h>

namespace {

class AssistantCommandsTest : public testing::Test {
protected:
    TTempFolder Folder;

    TToolRun Run(const std::string& arguments) { return RunTool(Folder, arguments); }
    std::string Quoted(std::string_view name) { return "'" + Folder.File(name) + "'"; }
};

constexpr const char* Library = "# a comment\n"
                                "precipitation\tAgNO3(aq) + NaCl(aq) ->\tAg+ + Cl- -> AgCl\n"
                                "\n"
                                "precipitation\tQ\tAg+ + Cl- -> Ag2Cl\n"
                                "redox\tZn(s) + CuSO4(aq) ->\tZn + Cu^2+ -> Zn^2+ + Cu^2+\n"
                                "acid-base\tHCl(aq) + NH3(aq) ->\tNH3 + H+ -> NH4+\n"
                                "acid-base\tHCl(aq) + NaOH(aq) ->\tH+ + NaOH -> H2O + Na+\n"
                                "7\tAgNO3(aq) + KBr(aq) ->\tAg+ + Br- -> AgBr\n"
                                "precipitation\tNaCl(aq) + KNO3(aq) ->\tNa+ + NO3- -> NaNO3\n"
                                "miscellaneous\tA long question that a teacher wrote, whose text goes on "
                                "past sixty characters.\tH+ -> H+\n";

TEST_F(AssistantCommandsTest, CheckNamesEachReactionByItsRowAndPlaceAndCountsThem) {
    WriteFileText(Folder.File("a.tsv"), Library);
    TToolRun run = Run("check " + Quoted("a.tsv"));
    std::string file = Folder.File("a.tsv");
    EXPECT_EQ(run.Exit, 1);
    // Rows as the editor numbers them: precipitation, acid-base, redox, ..., miscellaneous.
    EXPECT_EQ(run.Out,
              "row 2 (" + file +
                  ":4) \"Q\": cannot be balanced: the charge does not balance\n"
                  "row 3 (" +
                  file +
                  ":9) \"NaCl(aq) + KNO3(aq) ->\": the assistant expects no reaction\n"
                  "  stored:    Na+ + NO3- -> NaNO3\n"
                  "row 5 (" +
                  file +
                  ":7) \"HCl(aq) + NaOH(aq) ->\": the suggested answer differs\n"
                  "  stored:    H+ + NaOH -> H2O + Na+\n"
                  "  suggested: H+ + OH- -> H2O\n"
                  "row 6 (" +
                  file +
                  ":5) \"Zn(s) + CuSO4(aq) ->\": cannot be balanced: Cu^2+ is written on both sides\n"
                  "row 6 (" +
                  file +
                  ":5) \"Zn(s) + CuSO4(aq) ->\": the suggested answer differs\n"
                  "  stored:    Zn + Cu^2+ -> Zn^2+ + Cu^2+\n"
                  "  suggested: Zn + Cu^2+ -> Zn^2+ + Cu\n"
                  "row 7 (" +
                  file +
                  ":10) \"A long question that a teacher wrote, wh\"…: "
                  "cannot be balanced: H+ is written on both sides\n"
                  "8 reactions: 3 cannot be balanced, 3 differ from a suggestion, 2 have no suggestion\n");
    EXPECT_EQ(run.Err, "");
}

// A stored "no reaction" is checked both ways and has nothing to balance.
TEST_F(AssistantCommandsTest, CheckVerifiesStoredNoReactionAgainstTheAssistant) {
    WriteFileText(Folder.File("nr.tsv"), "precipitation\tNaCl(aq) + KNO3(aq) ->\tNaCl + KNO3 -> NR\n"
                                         "precipitation\tAgNO3(aq) + NaCl(aq) ->\tAgNO3 + NaCl -> NR\n"
                                         "precipitation\tKCl(aq) + NaNO3(aq) ->\tK+ + NO3- -> KNO3\n"
                                         "precipitation\tSalt and saltpetre\tNaCl + KNO3 -> NR\n");
    TToolRun run = Run("check " + Quoted("nr.tsv"));
    std::string file = Folder.File("nr.tsv");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out,
              "row 2 (" + file +
                  ":2) \"AgNO3(aq) + NaCl(aq) ->\": the suggested answer differs\n"
                  "  stored:    AgNO3 + NaCl -> NR\n"
                  "  suggested: Ag+ + Cl- -> AgCl\n"
                  "row 3 (" +
                  file +
                  ":3) \"KCl(aq) + NaNO3(aq) ->\": the assistant expects no reaction\n"
                  "  stored:    K+ + NO3- -> KNO3\n"
                  "4 reactions: 0 cannot be balanced, 2 differ from a suggestion, 1 have no suggestion\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(AssistantCommandsTest, CheckReadsABinaryLibraryByRecord) {
    WriteFileText(Folder.File("a.tsv"), Library);
    ASSERT_EQ(Run("import " + Quoted("a.tsv") + " " + Quoted("a.rxn")).Exit, 0);
    TToolRun run = Run("check " + Quoted("a.rxn"));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(
        run.Out.starts_with("row 2 (record 2) \"Q\": cannot be balanced: the charge does not balance\n"
                            "row 3 (record 7) \"NaCl(aq) + KNO3(aq) ->\": "))
        << run.Out;
    EXPECT_TRUE(run.Out.ends_with("8 reactions: 3 cannot be balanced, 3 differ from a suggestion, 2 have no "
                                  "suggestion\n"))
        << run.Out;
}

TEST_F(AssistantCommandsTest, CheckOfASoundLibraryGivesItsSummaryOnly) {
    // Another formula for a substance of the tables is the same answer.
    WriteFileText(Folder.File("acetic.tsv"),
                  "acid-base\tHC2H3O2(aq) + NaOH(aq) ->\tCH3COOH + OH- -> CH3COO- + H2O\n"
                  "acid-base\tCH3COOH(aq) + KOH(aq) ->\tHC2H3O2 + OH- -> C2H3O2- + H2O\n");
    TToolRun same = Run("check " + Quoted("acetic.tsv"));
    EXPECT_EQ(same.Out,
              "2 reactions: 0 cannot be balanced, 0 differ from a suggestion, 0 have no suggestion\n");

    // A question another reaction has, without spaces and case, is listed by both places; it is
    // no failure.
    WriteFileText(Folder.File("repeat.tsv"), "acid-base\tHF(aq) + KOH(aq) ->\tHF + OH- -> F- + H2O\n"
                                             "precipitation\tQ\tAg+ + Cl- -> AgCl\n"
                                             "acid-base\thf(aq)+KOH(aq) ->\tHF + OH- -> F- + H2O\n");
    TToolRun repeat = Run("check " + Quoted("repeat.tsv"));
    EXPECT_EQ(repeat.Exit, 0);
    EXPECT_EQ(repeat.Out,
              "row 3 (" + Folder.File("repeat.tsv") +
                  ":3) \"hf(aq)+KOH(aq) ->\": the same question as row 2 (" + Folder.File("repeat.tsv") +
                  ":1)\n"
                  "3 reactions: 0 cannot be balanced, 0 differ from a suggestion, 2 have no suggestion, 1 "
                  "repeat a question\n");

    // Differing suggestions alone are reported but are no failure.
    WriteFileText(Folder.File("a.tsv"), "acid-base\tHCl(aq) + NaOH(aq) ->\tH+ + NaOH -> H2O + Na+\n");
    TToolRun differs = Run("check " + Quoted("a.tsv"));
    EXPECT_EQ(differs.Exit, 0);
    EXPECT_TRUE(
        differs.Out.ends_with("1 reaction: 0 cannot be balanced, 1 differ from a suggestion, 0 have no "
                              "suggestion\n"))
        << differs.Out;

    for (std::string path :
         {std::string(KEM_DATA_DIR "/reactions.tsv"), std::string(KEM_BUILD_DATA_DIR "/kemtutor.rxn")}) {
        TToolRun run = Run("check '" + path + "'");
        EXPECT_EQ(run.Exit, 0) << path;
        EXPECT_EQ(run.Out + run.Err,
                  "60 reactions: 0 cannot be balanced, 0 differ from a suggestion, 19 have no suggestion\n")
            << path;
    }
}

TEST_F(AssistantCommandsTest, CheckFailsOnFilesItCannotRead) {
    WriteFileText(Folder.File("bad.tsv"), "redox\tQ\tZn -> Qq\nredox\tQ\tZn + Cu^2+ -> Zn^2+ + Cu\n");
    TToolRun bad = Run("check " + Quoted("bad.tsv"));
    EXPECT_EQ(bad.Exit, 1);
    EXPECT_EQ(bad.Err,
              Folder.File("bad.tsv") + ":1: formula \"Qq\": \"Qq\" is not an element of the keyboard\n");
    EXPECT_EQ(bad.Out,
              "1 reaction: 0 cannot be balanced, 0 differ from a suggestion, 1 have no suggestion\n");

    TToolRun missing = Run("check " + Quoted("missing.rxn"));
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_TRUE(missing.Err.starts_with("kemtutor-rxn: cannot open " + Folder.File("missing.rxn")))
        << missing.Err;
}

// Only a file of just a count and its records is read as records: anything else is a text, whose
// NUL bytes are faults of their lines.
TEST_F(AssistantCommandsTest, CheckReadsRecordsOnlyWhereTheSizeAgreesWithTheCount) {
    const std::string line = "redox\tZn(s) + CuSO4(aq) ->\tZn + Cu^2+ -> Zn^2+ + Cu\n";
    WriteFileText(Folder.File("one.tsv"), line);
    ASSERT_EQ(Run("import " + Quoted("one.tsv") + " " + Quoted("one.rxn")).Exit, 0);
    const std::string oneRecord = ReadFileText(Folder.File("one.rxn"));
    const std::string one =
        "1 reaction: 0 cannot be balanced, 0 differ from a suggestion, 0 have no suggestion\n";
    const std::string none =
        "0 reactions: 0 cannot be balanced, 0 differ from a suggestion, 0 have no suggestion\n";
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Out;
        std::string LineFault; // "LINE: fault" after the file's name; none when the check passes
    } cases[] = {
        {"one record", oneRecord, one, ""},
        {"no records", std::string(4, '\0'), none, ""},
        {"an empty text", "", none, ""},
        {"a record short", "\x02" + oneRecord.substr(1), none, "1: the line holds a NUL byte"},
        {"bytes after the records", oneRecord + "x", none, "1: the line holds a NUL byte"},
        {"1 MB of NUL bytes", std::string(1 << 20, '\0'), none, "1: the line holds a NUL byte"},
        {"a text with a NUL byte", line + "redox\tQ" + std::string(1, '\0') + "\tZn -> Zn\n", one,
         "2: the line holds a NUL byte"},
    };
    const std::string path = Folder.File("library");
    for (const TCase& c : cases) {
        WriteFileText(path, c.Bytes);
        TToolRun run = Run("check " + Quoted("library"));
        std::string err;
        if (!c.LineFault.empty())
            err = path + ":" + c.LineFault + "\nkemtutor-rxn: " + path + " is read as text: its " +
                  std::to_string(c.Bytes.size()) +
                  " bytes are not a library file's count and just the records it counts\n";
        EXPECT_EQ(run.Exit, c.LineFault.empty() ? 0 : 1) << c.Name;
        EXPECT_EQ(run.Out, c.Out) << c.Name;
        EXPECT_EQ(run.Err, err) << c.Name;
    }
}

TEST_F(AssistantCommandsTest, SuggestPrintsTheAnswerNoReactionOrDeclines) {
    TToolRun run = Run("suggest 'AgNO3(aq)+NaCl(aq)→'");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, "Ag+ + Cl- -> AgCl\n");
    EXPECT_EQ(run.Err, "");

    TToolRun none = Run("suggest 'Cu(s) + HCl(aq) ->'");
    EXPECT_EQ(none.Exit, 3);
    EXPECT_EQ(none.Out, "no reaction\n");
    EXPECT_EQ(none.Err, "");

    TToolRun declined = Run("suggest 'Zinc metal is placed in copper(II) sulfate solution.'");
    EXPECT_EQ(declined.Exit, 1);
    EXPECT_EQ(declined.Out, "");
    EXPECT_EQ(declined.Err, "Kem Tutor cannot suggest an answer for this question.\n"
                            "kemtutor-rxn: a question in words: write the formulas\n");
}

// A coefficient of 0 would have the answer take a reactant that is not there, and a huge one is no
// amount a question means; a question no library holds is not read at all (120,000 parentheses
// would keep the reader for long). Other coefficients are read, and a question of 99 bytes.
TEST_F(AssistantCommandsTest, SuggestRefusesAQuestionItCannotTakeAsWritten) {
    const std::string longest = "AgNO3(aq) + NaCl(aq) ->" + std::string(99 - 23, ' ');
    const std::string tooLong = " bytes long, more than the 99 a library's question holds";
    struct TCase {
        std::string Question;
        std::string Fault;
    } cases[] = {
        {"AgNO3(aq) + 0NaCl(aq) ->", "the coefficient \"0\" of \"NaCl\" is 0: none of it is there to react"},
        {"AgNO3(aq) + 00NaCl(aq) ->",
         "the coefficient \"00\" of \"NaCl\" is 0: none of it is there to react"},
        {"0 AgNO3(aq) + NaCl(aq) ->",
         "the coefficient \"0\" of \"AgNO3\" is 0: none of it is there to react"},
        {"AgNO3(aq) + 12345678901234567890NaCl(aq) ->",
         "the coefficient \"12345678901234567890\" of \"NaCl\" is more than 99: too large to be meant"},
        {"100 AgNO3(aq) + NaCl(aq) ->",
         "the coefficient \"100\" of \"AgNO3\" is more than 99: too large to be meant"},
        {"AgNO3(aq) + " + std::string(60, '9') + "NaCl(aq) ->",
         "the coefficient \"" + std::string(40, '9') +
             "\"… of \"NaCl\" is more than 99: too large to be meant"},
        {longest + " ", "the question is 100" + tooLong},
        {std::string(60'000, '(') + std::string(60'000, ')') + " ->", "the question is 120003" + tooLong},
    };
    for (const TCase& c : cases) {
        TToolRun run = Run("suggest '" + c.Question + "'");
        const std::string shown = c.Question.substr(0, 60);
        EXPECT_EQ(run.Exit, 1) << shown;
        EXPECT_EQ(run.Out, "") << shown;
        EXPECT_EQ(run.Err,
                  "Kem Tutor cannot suggest an answer for this question.\nkemtutor-rxn: " + c.Fault + "\n")
            << shown;
    }
    for (const std::string& question : {std::string("99AgNO3(aq) + 99 NaCl(aq) ->"), longest}) {
        TToolRun run = Run("suggest '" + question + "'");
        EXPECT_EQ(run.Exit, 0) << question;
        EXPECT_EQ(run.Out, "Ag+ + Cl- -> AgCl\n") << question;
    }
}

TEST_F(AssistantCommandsTest, BalancePrintsTheSmallestCoefficientsOrTheReason) {
    struct TCase {
        std::string Equation;
        int Exit;
        std::string Out, Err;
    } cases[] = {
        {"CO3^2- + H+ -> CO2 + H2O", 0, "CO3^2- + 2 H+ -> CO2 + H2O\n", ""},
        // Its own output reads back, and any coefficients given are read past.
        {"CO3^2- + 2 H+ -> CO2 + H2O", 0, "CO3^2- + 2 H+ -> CO2 + H2O\n", ""},
        {"3 Ca^2+ + 5 PO4^3- -> 1 Ca3(PO4)2", 0, "3 Ca^2+ + 2 PO4^3- -> Ca3(PO4)2\n", ""},
        {"Ag⁺ + Cl⁻ → AgCl", 0, "Ag+ + Cl- -> AgCl\n", ""},
        {"Ca^2+ + PO4^3- -> Ca3(PO4)2", 0, "3 Ca^2+ + 2 PO4^3- -> Ca3(PO4)2\n", ""},
        {"Ba^2+ + OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2", 0,
         "Ba^2+ + 2 OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2\n"
         "It joins 2 independent reactions: other proportions of them balance too.\n",
         ""},
        // A charge of two digits, which only a braced formula can carry.
        {"{Fe}^10+ + Fe -> Fe^5+", 0, "Fe^10+ + Fe -> 2 Fe^5+\n", ""},
        // Nothing reacts: nothing to balance.
        {"NaCl + 2 KNO3 -> NR", 0, "NaCl + KNO3 -> NR\n", ""},
        {"Ag+ + Cl- -> Ag2Cl", 1, "", "This equation cannot be balanced: the charge does not balance.\n"},
        {"Zn + Cu^2+ -> Zn^2+", 1, "",
         "This equation cannot be balanced: Cu is only on the reactant side.\n"},
        {"Ag+ + Qq -> AgQq", 1, "",
         "This equation cannot be written in Kem Tutor's notation: formula \"Qq\": \"Qq\" is not an element "
         "of the keyboard.\n"},
        {"Ag+ + Cl-", 1, "",
         "This equation cannot be written in Kem Tutor's notation: the equation has no \"->\".\n"},
        {"((((H -> H", 1, "",
         "This equation cannot be written in Kem Tutor's notation: formula \"((((H\": \"(\" must be "
         "followed by an element.\n"},
        {"Ag+ + + Cl- -> AgCl", 1, "",
         "This equation cannot be written in Kem Tutor's notation: expected a species before \"+\".\n"},
        {"Ag+ + Ag+ + Cl- -> AgCl", 1, "",
         "This equation cannot be balanced: Ag+ is written twice on the reactant side.\n"},
        {"Ag+ + Cl- + Cl2 -> AgCl", 1, "",
         "This equation cannot be balanced: Cl2 can only have a coefficient of 0.\n"},
        // What the notation cannot hold, whether or not it balances.
        {"C12H22O11 + O2 -> CO2 + H2O", 1, "",
         "This equation cannot be written in Kem Tutor's notation: the formula \"C12H22O11\" has a count of "
         "more than 9.\n"},
        {"Ca3(PO4)2 + H2SO4 -> CaSO4 + Ca(H2PO4)2", 1, "",
         "This equation cannot be written in Kem Tutor's notation: the formula \"Ca(H2PO4)2\" is longer than "
         "9 characters.\n"},
        // A huge or hostile formula is quoted only in part.
        {std::string(65'000, '(') + "H -> H", 1, "",
         "This equation cannot be written in Kem Tutor's notation: the formula \"" + std::string(40, '(') +
             "\"… is longer than 9 characters.\n"},
        {"H" + std::string(100'000, '2') + " -> H", 1, "",
         "This equation cannot be written in Kem Tutor's notation: the formula \"H" + std::string(39, '2') +
             "\"… has a count of more than 9.\n"},
        {"H+ + OH- + Na+ + Cl- + K+ + Br- -> H2O", 1, "",
         "This equation cannot be written in Kem Tutor's notation: it has more than 5 reactants.\n"},
    };
    for (const TCase& c : cases) {
        TToolRun run = Run("balance '" + c.Equation + "'");
        const std::string shown = c.Equation.substr(0, 60);
        EXPECT_EQ(run.Exit, c.Exit) << shown;
        EXPECT_EQ(run.Out, c.Out) << shown;
        EXPECT_EQ(run.Err, c.Err) << shown;
    }
}

TEST_F(AssistantCommandsTest, HelpAndUsageNameTheCommands) {
    TToolRun help = Run("--help");
    EXPECT_EQ(help.Exit, 0);
    for (const char* command : {"check FILE", "suggest \"QUESTION\"", "balance \"EQUATION\""})
        EXPECT_NE(help.Out.find(command), std::string::npos) << command;
    for (const char* arguments : {"check", "suggest", "balance a b", "check a b"}) {
        TToolRun run = Run(arguments);
        EXPECT_EQ(run.Exit, 2) << arguments;
        EXPECT_TRUE(run.Err.starts_with("usage: kemtutor-rxn ")) << arguments;
    }
}

} // namespace
