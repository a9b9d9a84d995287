#include "results/results_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::HasSubstr;

namespace {

TQuizRecord HostileQuiz() {
    TQuizRecord quiz;
    quiz.Name = "Zoë \"Z\", O'Brien\t=1+2\nline two\r\\x41 \xff\xfe";
    quiz.Start = "2027-01-02T14:50:07+01:00";
    quiz.End = "2027-01-02T15:01:00-09:30";
    quiz.Mode = TQuizMode::Balanced;
    quiz.Practice = TPractice::Missed;
    TQuestionRecord q;
    q.Type = 4;
    q.Question = "AgNO3(aq) + NaCl(aq) → ?, \"quoted\"\t\x01";
    q.Correct = "Ag+ + Cl- -> AgCl";
    q.FirstAnswer = "=Ag+ @ -Cl";
    q.FirstPoints = 1;
    q.FinalPoints = 3;
    q.Tutored = true;
    q.Corrections = crCharge | crMissingSubstance | crBalance;
    q.Hints = 2;
    q.Seconds = 75;
    quiz.Questions.push_back(q);
    q = {};
    q.Type = -7;
    q.AskedForAnswer = true;
    quiz.Questions.push_back(q);
    return quiz;
}

} // namespace

// Every byte of a text, every field and every flag comes back as written.
TEST(ResultsFormatTest, RoundTripsExactly) {
    const TQuizRecord quiz = HostileQuiz();
    const std::string bytes = FormatResults(quiz);
    TQuizRecord back;
    std::string reason;
    ASSERT_TRUE(ParseResults(bytes, back, reason)) << reason;
    EXPECT_EQ(back, quiz);
    EXPECT_TRUE(
        bytes.starts_with("kemtutor-results\t1\nname\tZo\xc3\xab \"Z\", O'Brien\\t=1+2\\nline two\\r\\\\x41 "
                          "\\xFF\\xFE\n"))
        << bytes;
    EXPECT_THAT(bytes, HasSubstr("\t1\t3\t1\tcharge,missing-substance,balance\t2\t0\t75\n"));
    EXPECT_TRUE(bytes.ends_with("\nquestions\t2\n"));
    TQuizRecord empty;
    empty.Start = empty.End = quiz.Start;
    ASSERT_TRUE(ParseResults(FormatResults(empty), back, reason)) << reason;
    EXPECT_EQ(back, empty);
}

// A file cut at any byte, or changed in any way a whole file never is, is refused with its reason.
TEST(ResultsFormatTest, RefusesWhatIsNotAWholeFile) {
    const std::string whole = FormatResults(HostileQuiz());
    TQuizRecord back;
    std::string reason;
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ParseResults(whole.substr(0, size), back, reason)) << size;
    const std::string head = "kemtutor-results\t1\nname\tA\nstart\t2027-01-02T14:50:07+01:00\n"
                             "end\t2027-01-02T14:50:07+01:00\nmode\tnet-ionic\npractice\t0\n";
    const std::string question = "question\t0\tQ\tA -> B\tA -> B\t3\t3\t0\t\t0\t0\t12\n";
    struct Case {
        std::string Bytes;
        const char* Reason;
    };
    const Case cases[] = {
        {"", "not a Kem Tutor results file"},
        {"# Kem Tutor reaction library\n", "not a Kem Tutor results file"},
        {"kemtutor-results\tone\n", "not a Kem Tutor results file"},
        {"kemtutor-results\t3\nwhatever", "written by a newer version of Kem Tutor (results format 3)"},
        {head + question, "cut short"},
        {head + question + "questions\t2\n", "line 8: the count is not that of the questions"},
        {head + question + "questions\t1\nmore\n", "line 8: more after the count"},
        {head + "question\t0\tQ\n", "line 7: a question has 11 fields"},
        {head + "question\t0\tQ\tA\tA\t4\t3\t0\t\t0\t0\t12\n", "line 7: points are not 0 to 3"},
        {head + "question\t0\tQ\tA\tA\t3\t3\t0\tcharge,\t0\t0\t12\n", "line 7: an unknown correction"},
        {head + "question\t0\tQ\tA\tA\t3\t3\t2\t\t0\t0\t12\n", "line 7: a flag is not 0 or 1"},
        {head + "question\t0\tQ\tA\tA\t3\t3\t0\t\t0\t0\t-1\n", "line 7: hints or seconds are not a number"},
        {head + "question\tx\tQ\tA\tA\t3\t3\t0\t\t0\t0\t1\n", "line 7: the type is not a number"},
        {head + "question\t0\tQ\\q\tA\tA\t3\t3\t0\t\t0\t0\t1\n", "line 7: "},
        {head + "answer\t1\n", "line 7: \"question\" or \"questions\" expected"},
        {"kemtutor-results\t1\nstart\t2027-01-02T14:50:07+01:00\n", "line 2: \"name\" expected"},
        {"kemtutor-results\t1\nname\tA\nstart\t2027-01-02 14:50\n", "line 3: not a time"},
        {"kemtutor-results\t1\nname\tA\nstart\t2027-01-02T14:50:07+01:00\nend\t2027-01-02T14:50:07+01:00\n"
         "mode\tother\n",
         "line 5: an unknown mode"},
        {"kemtutor-results\t2\nname\tA\nstart\t2027-01-02T14:50:07+01:00\nend\t2027-01-02T14:50:07+01:00\n"
         "mode\tbalanced\npractice\tyes\n",
         "line 6: practice is not 0, 1 or generated"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseResults(c.Bytes, back, reason)) << c.Bytes;
        EXPECT_THAT(reason, HasSubstr(c.Reason)) << c.Bytes;
    }
    EXPECT_TRUE(ParseResults(head + question + "questions\t1\n", back, reason)) << reason;
}

// A quiz of each kind comes back as written; only a generated practice needs format 2, so that a
// Kem Tutor that reads format 1 still reads every other quiz.
TEST(ResultsFormatTest, OnlyAGeneratedPracticeIsWrittenInTheNewerFormat) {
    const struct {
        TPractice Practice;
        const char* Version;
        const char* Line;
    } cases[] = {
        {TPractice::None, "1", "0"},
        {TPractice::Missed, "1", "1"},
        {TPractice::Generated, "2", "generated"},
    };
    for (const auto& c : cases) {
        TQuizRecord quiz = HostileQuiz();
        quiz.Practice = c.Practice;
        const std::string bytes = FormatResults(quiz);
        EXPECT_TRUE(bytes.starts_with(std::string("kemtutor-results\t") + c.Version + "\n")) << bytes;
        EXPECT_THAT(bytes, HasSubstr(std::string("\npractice\t") + c.Line + "\n"));
        TQuizRecord back;
        std::string reason;
        ASSERT_TRUE(ParseResults(bytes, back, reason)) << reason;
        EXPECT_EQ(back, quiz);
    }
}

// A file that an earlier Kem Tutor wrote reads as it always did.
TEST(ResultsFormatTest, ReadsAFileOfFormatOneAsBefore) {
    const std::string old = "kemtutor-results\t1\nname\tAna\nstart\t2027-01-02T14:50:07+01:00\n"
                            "end\t2027-01-02T14:52:00+01:00\nmode\tbalanced\npractice\t1\n"
                            "question\t2\tZn + CuSO4 ->\tZn + Cu^2+ -> Zn^2+ + Cu\tZn -> Cu\t1\t3\t1\t"
                            "missing-substance\t1\t0\t42\nquestions\t1\n";
    TQuizRecord quiz;
    std::string reason;
    ASSERT_TRUE(ParseResults(old, quiz, reason)) << reason;
    TQuizRecord expected{"Ana",
                         "2027-01-02T14:50:07+01:00",
                         "2027-01-02T14:52:00+01:00",
                         TQuizMode::Balanced,
                         TPractice::Missed,
                         {{2, "Zn + CuSO4 ->", "Zn + Cu^2+ -> Zn^2+ + Cu", "Zn -> Cu", 1, 3, true,
                           crMissingSubstance, 1, false, 42}}};
    EXPECT_EQ(quiz, expected);
}

// The time of a results file is local, with the offset that makes it one moment anywhere.
TEST(ResultsFormatTest, WritesLocalTimeWithItsOffset) {
    const char* saved = std::getenv("TZ");
    const std::string was = saved != nullptr ? saved : "";
    struct Case {
        const char* Zone;
        const char* Time;
    };
    for (const Case& c :
         {Case{"UTC0", "2027-01-02T13:50:07+00:00"}, Case{"CET-1", "2027-01-02T14:50:07+01:00"},
          Case{"NST3:30", "2027-01-02T10:20:07-03:30"}}) {
        ::setenv("TZ", c.Zone, 1);
        ::tzset();
        EXPECT_EQ(ResultsTime(1798897807), c.Time) << c.Zone;
    }
    if (saved != nullptr)
        ::setenv("TZ", was.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
