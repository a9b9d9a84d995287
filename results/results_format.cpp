#include "results/results_format.h"

#include "library/text_encoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

constexpr std::array<std::string_view, 5> CorrectionNames = {"charge", "dissociation", "wrong-substance",
                                                             "missing-substance", "balance"};
constexpr std::string_view ModeWords[] = {"net-ionic", "balanced"};
// The practice line's values, in the order of TPractice.
constexpr std::array<std::string_view, 3> PracticeWords = {"0", "1", "generated"};
// The points of one question run from 0 to 3.
constexpr int MostPoints = 3;
constexpr std::size_t QuestionFields = 12;

void AppendText(std::string& out, std::string_view text) { AppendEscaped(out, text); }

void AppendLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += '\t';
    out += value;
    out += '\n';
}

void AppendNumber(std::string& out, long long number) {
    out += '\t';
    out += std::to_string(number);
}

// A field as its bytes; the common field without an escape is taken as it stands.
bool TakeText(std::string_view field, std::string& out, std::string& fault) {
    if (field.find('\\') == std::string_view::npos) {
        out.assign(field);
        return true;
    }
    out.clear();
    return Unescape(field, out, fault);
}

bool TakeNumber(std::string_view field, long long low, long long high, long long& number) {
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    return !field.empty() && error == std::errc() && stop == end && number >= low && number <= high;
}

bool TakeInt(std::string_view field, int low, int high, int& number) {
    long long value = 0;
    if (!TakeNumber(field, low, high, value))
        return false;
    number = static_cast<int>(value);
    return true;
}

bool TakeFlag(std::string_view field, bool& flag) {
    if (field != "0" && field != "1")
        return false;
    flag = field == "1";
    return true;
}

bool TakeCorrections(std::string_view field, unsigned& corrections) {
    corrections = 0;
    while (!field.empty()) {
        const std::size_t comma = field.find(',');
        const std::string_view word = field.substr(0, comma);
        std::size_t bit = 0;
        while (bit < CorrectionNames.size() && CorrectionNames[bit] != word)
            ++bit;
        if (bit == CorrectionNames.size())
            return false;
        corrections |= 1U << bit;
        if (comma == std::string_view::npos)
            break;
        field.remove_prefix(comma + 1);
        if (field.empty())
            return false;
    }
    return true;
}

// "2027-01-02T14:50:07+01:00": digits where digits stand, the marks where they stand.
bool IsResultsTime(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00T00:00:00+00:00";
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '0'   ? !digit
            : shape[i] == '+' ? text[i] != '+' && text[i] != '-'
                              : text[i] != shape[i])
            return false;
    }
    return true;
}

// Splits line at its TABs into fields; the count of them, past fields.size() when there are more.
std::size_t SplitFields(std::string_view line, std::array<std::string_view, QuestionFields + 1>& fields) {
    std::size_t count = 0;
    for (;;) {
        const std::size_t tab = line.find('\t');
        if (count == fields.size())
            return count + 1;
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos)
            return count;
        line.remove_prefix(tab + 1);
    }
}

bool ParseQuestion(const std::array<std::string_view, QuestionFields + 1>& f, TQuestionRecord& q,
                   std::string& fault) {
    long long type = 0;
    if (!TakeNumber(f[1], std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                    type)) {
        fault = "the type is not a number";
        return false;
    }
    q.Type = static_cast<std::int32_t>(type);
    if (!TakeText(f[2], q.Question, fault) || !TakeText(f[3], q.Correct, fault) ||
        !TakeText(f[4], q.FirstAnswer, fault))
        return false;
    constexpr int most = std::numeric_limits<int>::max();
    if (!TakeInt(f[5], 0, MostPoints, q.FirstPoints) || !TakeInt(f[6], 0, MostPoints, q.FinalPoints)) {
        fault = "points are not 0 to 3";
        return false;
    }
    if (!TakeFlag(f[7], q.Tutored) || !TakeFlag(f[10], q.AskedForAnswer)) {
        fault = "a flag is not 0 or 1";
        return false;
    }
    if (!TakeCorrections(f[8], q.Corrections)) {
        fault = "an unknown correction";
        return false;
    }
    if (!TakeInt(f[9], 0, most, q.Hints) || !TakeInt(f[11], 0, most, q.Seconds)) {
        fault = "hints or seconds are not a number";
        return false;
    }
    return true;
}

// The lines of a file, each ended by LF; Number counts those taken.
struct TLines {
    std::string_view Rest;
    std::size_t Number = 0;

    bool Next(std::string_view& line) {
        const std::size_t end = Rest.find('\n');
        if (end == std::string_view::npos)
            return false;
        line = Rest.substr(0, end);
        Rest.remove_prefix(end + 1);
        ++Number;
        return true;
    }
};

constexpr const char* NotResults = "not a Kem Tutor results file";

bool Cut(std::string& reason) {
    reason = "cut short";
    return false;
}

// The first line's version: this one or an older one.
bool TakeVersion(const std::array<std::string_view, QuestionFields + 1>& fields, std::size_t count,
                 std::string& reason) {
    int version = 0;
    if (count != 2 || !TakeInt(fields[1], 1, std::numeric_limits<int>::max(), version)) {
        reason = NotResults;
        return false;
    }
    if (version > ResultsFormatVersion) {
        reason = "written by a newer version of Kem Tutor (results format " + std::to_string(version) + ")";
        return false;
    }
    return true;
}

// The header's lines, in their order.
constexpr std::string_view HeaderKeys[] = {"name", "start", "end", "mode", "practice"};

bool TakeHeader(std::string_view key, std::string_view value, TQuizRecord& quiz, std::string& fault) {
    if (key == "name")
        return TakeText(value, quiz.Name, fault);
    if (key == "start" || key == "end") {
        (key == "start" ? quiz.Start : quiz.End).assign(value);
        fault = "not a time";
        return IsResultsTime(value);
    }
    if (key == "mode") {
        quiz.Mode = value == ModeWords[1] ? TQuizMode::Balanced : TQuizMode::NetIonic;
        fault = "an unknown mode";
        return value == ModeWords[0] || value == ModeWords[1];
    }
    fault = "practice is not 0, 1 or generated";
    const auto* word = std::find(PracticeWords.begin(), PracticeWords.end(), value);
    quiz.Practice = static_cast<TPractice>(word - PracticeWords.begin());
    return word != PracticeWords.end();
}

} // namespace

std::string CorrectionWords(unsigned corrections) {
    std::string words;
    for (std::size_t bit = 0; bit < CorrectionNames.size(); ++bit) {
        if ((corrections & (1U << bit)) == 0)
            continue;
        if (!words.empty())
            words += ',';
        words += CorrectionNames[bit];
    }
    return words;
}

std::string FormatResults(const TQuizRecord& quiz) {
    std::string out;
    out.reserve(256 + quiz.Questions.size() * 160);
    // Only a generated practice needs the newer format: every other quiz stays readable by a Kem
    // Tutor that reads format 1, as a class's machines are not all updated at once.
    AppendLine(out, ResultsMagic,
               std::to_string(quiz.Practice == TPractice::Generated ? ResultsFormatVersion : 1));
    out += "name\t";
    AppendText(out, quiz.Name);
    out += '\n';
    AppendLine(out, "start", quiz.Start);
    AppendLine(out, "end", quiz.End);
    AppendLine(out, "mode", ModeWords[quiz.Mode == TQuizMode::Balanced ? 1 : 0]);
    AppendLine(out, "practice", PracticeWords[static_cast<std::size_t>(quiz.Practice)]);
    for (const TQuestionRecord& q : quiz.Questions) {
        out += "question";
        AppendNumber(out, q.Type);
        for (const std::string* text : {&q.Question, &q.Correct, &q.FirstAnswer}) {
            out += '\t';
            AppendText(out, *text);
        }
        AppendNumber(out, q.FirstPoints);
        AppendNumber(out, q.FinalPoints);
        AppendNumber(out, q.Tutored ? 1 : 0);
        out += '\t';
        out += CorrectionWords(q.Corrections);
        AppendNumber(out, q.Hints);
        AppendNumber(out, q.AskedForAnswer ? 1 : 0);
        AppendNumber(out, q.Seconds);
        out += '\n';
    }
    AppendLine(out, "questions", std::to_string(quiz.Questions.size()));
    return out;
}

bool ParseResults(std::string_view bytes, TQuizRecord& quiz, std::string& reason) {
    TLines lines{bytes};
    std::array<std::string_view, QuestionFields + 1> fields;
    std::string fault;
    auto fail = [&](const std::string& what) {
        reason = "line " + std::to_string(lines.Number) + ": " + what;
        return false;
    };
    std::string_view line;
    if (!bytes.starts_with(std::string(ResultsMagic) + '\t')) {
        reason = NotResults;
        return false;
    }
    if (!lines.Next(line))
        return Cut(reason);
    if (!TakeVersion(fields, SplitFields(line, fields), reason))
        return false;
    for (const std::string_view key : HeaderKeys) {
        if (!lines.Next(line))
            return Cut(reason);
        if (SplitFields(line, fields) != 2 || fields[0] != key)
            return fail("\"" + std::string(key) + "\" expected");
        if (!TakeHeader(key, fields[1], quiz, fault))
            return fail(fault);
    }
    quiz.Questions.clear();
    for (;;) {
        if (!lines.Next(line))
            return Cut(reason);
        const std::size_t count = SplitFields(line, fields);
        if (fields[0] != "question")
            break;
        if (count != QuestionFields)
            return fail("a question has " + std::to_string(QuestionFields - 1) + " fields");
        if (!ParseQuestion(fields, quiz.Questions.emplace_back(), fault))
            return fail(fault);
    }
    long long questions = 0;
    if (fields[0] != "questions" || SplitFields(line, fields) != 2 ||
        !TakeNumber(fields[1], 0, std::numeric_limits<long long>::max(), questions))
        return fail("\"question\" or \"questions\" expected");
    if (static_cast<std::size_t>(questions) != quiz.Questions.size())
        return fail("the count is not that of the questions");
    if (!lines.Rest.empty())
        return fail("more after the count");
    return true;
}

std::string ResultsTime(std::time_t time) {
    std::tm local{};
    ::localtime_r(&time, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    const long minutes = local.tm_gmtoff / 60;
    const long away = minutes < 0 ? -minutes : minutes;
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", minutes < 0 ? '-' : '+',
                  static_cast<int>(away / 60 % 100), static_cast<int>(away % 60));
    return std::string(date) + offset;
}
