#include "results/results_csv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

TQuestionRecord Question(std::int32_t type, int first, int final, bool asked = false) {
    TQuestionRecord q;
    q.Type = type;
    q.Question = "Q";
    q.FirstPoints = first;
    q.FinalPoints = final;
    q.AskedForAnswer = asked;
    return q;
}

TQuizRecord Quiz(std::string name, std::string start, std::vector<TQuestionRecord> questions) {
    TQuizRecord quiz;
    quiz.Name = std::move(name);
    quiz.Start = quiz.End = std::move(start);
    quiz.Questions = std::move(questions);
    return quiz;
}

} // namespace

// A field is quoted where RFC 4180 needs it, and a text a spreadsheet would run is shown as text.
TEST(ResultsCsvTest, QuotesWhatNeedsItAndGuardsFormulas) {
    struct Case {
        std::string Text;
        std::string Field;
    };
    const Case cases[] = {
        {"Ana", "Ana"},
        {"", ""},
        {"Pérez, Ana", "\"Pérez, Ana\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+Ag", "\"'+Ag\""},
        {"-Cl", "\"'-Cl\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"a=b-c", "a=b-c"},
        {"Ag+ + Cl- -> AgCl", "Ag+ + Cl- -> AgCl"},
        {"caf\xe9", "caf\xc3\xa9"}, // not UTF-8: read as Windows-1252
    };
    for (const Case& c : cases) {
        std::string out;
        AppendCsvField(out, c.Text);
        EXPECT_EQ(out, c.Field) << c.Text;
    }
}

// One row per student who answered within the range, in name order, with the totals per type;
// the practices of generated questions are counted apart.
TEST(ResultsCsvTest, WritesTheGradebookOfTheRange) {
    TGradebook gradebook({"2027-01-02", "2027-01-31"});
    gradebook.Add(Quiz("Ben", "2027-01-02T00:10:00+01:00", {Question(0, 3, 3), Question(1, 1, 3, false)}));
    TQuizRecord practice =
        Quiz("Ben", "2027-01-03T10:00:00+00:00", {Question(0, 1, 2, true), Question(2, 3, 3)});
    practice.Practice = TPractice::Generated;
    gradebook.Add(practice);
    practice.Practice = TPractice::Missed;
    practice.Name = "Cy";
    gradebook.Add(practice);
    gradebook.Add(Quiz("Ana, B.", "2027-01-31T23:59:00-05:00", {Question(1, 0, 1, true), Question(9, 2, 3)}));
    gradebook.Add(Quiz("Ben", "2027-01-05T10:00:00+00:00", {Question(0, 2, 3)}));
    gradebook.Add(Quiz("Ben", "2027-01-06T10:00:00+00:00", {}));
    gradebook.Add(Quiz("Cy", "2027-01-01T23:59:59+00:00", {Question(0, 3, 3)}));
    gradebook.Add(Quiz("Cy", "2027-02-01T00:00:00+00:00", {Question(0, 3, 3)}));
    const std::string csv = GradebookCsv(gradebook.Rows());
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_THAT(
        lines,
        ElementsAre("Name,Quizzes,Questions,First check points,Final points,Asked for the answer,"
                    "Precipitation questions,Precipitation first check points,Precipitation final points,"
                    "Acid/Base questions,Acid/Base first check points,Acid/Base final points,"
                    "Redox questions,Redox first check points,Redox final points,"
                    "Complex Ion questions,Complex Ion first check points,Complex Ion final points,"
                    "Miscellaneous questions,Miscellaneous first check points,Miscellaneous final points,"
                    "Practices,Practice questions,Practice first check points,Practice final points",
                    "\"Ana, B.\",1,2,2,4,1,0,0,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0",
                    "Ben,2,3,6,9,0,2,5,6,1,1,3,0,0,0,0,0,0,0,0,0,1,2,4,5",
                    "Cy,1,2,4,5,1,1,1,2,0,0,0,1,3,3,0,0,0,0,0,0,0,0,0,0"));
}

// One row per question, texts as asked, within the range.
TEST(ResultsCsvTest, WritesTheDetailOfTheRange) {
    TQuizRecord quiz =
        Quiz("=Ana", "2027-01-02T14:50:07+01:00", {Question(2, 1, 3), Question(-7, 0, 0, true)});
    quiz.Mode = TQuizMode::Balanced;
    quiz.Questions[0].Question = "Zn + Cu^2+, \"redox\"";
    quiz.Questions[0].Correct = "Zn + Cu^2+ -> Zn^2+ + Cu";
    quiz.Questions[0].FirstAnswer = "-";
    quiz.Questions[0].Tutored = true;
    quiz.Questions[0].Corrections = crCharge | crWrongSubstance;
    quiz.Questions[0].Hints = 1;
    quiz.Questions[0].Seconds = 42;
    std::string out;
    AppendDetailCsvHeader(out);
    AppendDetailCsv(out, quiz, {"2027-01-03", ""});
    AppendDetailCsv(out, quiz, {"", "2027-01-02"});
    quiz.Questions.resize(1);
    for (const TPractice practice : {TPractice::Missed, TPractice::Generated}) {
        quiz.Practice = practice;
        AppendDetailCsv(out, quiz, {});
    }
    EXPECT_EQ(out,
              "Name,Date,Time,Mode,Practice,Type,Question,Correct equation,First answer,First check points,"
              "Final points,Tutored,Corrections,Hints,Asked for the answer,Seconds\r\n"
              "\"'=Ana\",2027-01-02,14:50:07,balanced,no,Redox,\"Zn + Cu^2+, \"\"redox\"\"\","
              "Zn + Cu^2+ -> Zn^2+ + Cu,\"'-\",1,3,yes,\"charge,wrong-substance\",1,no,42\r\n"
              "\"'=Ana\",2027-01-02,14:50:07,balanced,no,-7,Q,,,0,0,no,,0,yes,0\r\n"
              "\"'=Ana\",2027-01-02,14:50:07,balanced,missed,Redox,\"Zn + Cu^2+, \"\"redox\"\"\","
              "Zn + Cu^2+ -> Zn^2+ + Cu,\"'-\",1,3,yes,\"charge,wrong-substance\",1,no,42\r\n"
              "\"'=Ana\",2027-01-02,14:50:07,balanced,generated,Redox,\"Zn + Cu^2+, \"\"redox\"\"\","
              "Zn + Cu^2+ -> Zn^2+ + Cu,\"'-\",1,3,yes,\"charge,wrong-substance\",1,no,42\r\n");
}
