#include "results/results_csv.h"

#include "library/text_encoding.h"
#include "results/results_format.h"

#include <algorithm>

namespace {

constexpr std::string_view RowEnd = "\r\n";

void AppendNumberField(std::string& out, long long number) {
    out += ',';
    out += std::to_string(number);
}

void AppendTextField(std::string& out, std::string_view text) {
    out += ',';
    AppendCsvField(out, text);
}

void AppendTally(std::vector<int>& numbers, const TTally& tally) {
    numbers.insert(numbers.end(), {tally.Questions, tally.FirstPoints, tally.FinalPoints});
}

// A type's name, or the code of a type that has none.
void AppendTypeField(std::string& out, std::int32_t type) {
    if (type >= 0 && type < ReactionTypeCount)
        AppendTextField(out, ReactionTypeNames[static_cast<std::size_t>(type)]);
    else
        AppendNumberField(out, type);
}

} // namespace

void AppendCsvField(std::string& out, std::string_view text) {
    // A text that is not UTF-8 was written on a Windows-1252 system; a CSV is UTF-8 throughout.
    const std::string utf8 = IsValidUtf8(text) ? std::string() : TextAsUtf8(text);
    if (!utf8.empty())
        text = utf8;
    const bool formula =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    if (formula)
        out += '\'';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::vector<std::string> GradebookColumns() {
    std::vector<std::string> columns = {
        "Name", "Quizzes", "Questions", "First check points", "Final points", "Asked for the answer"};
    for (const std::string_view type : ReactionTypeNames)
        for (const char* column : {" questions", " first check points", " final points"})
            columns.push_back(std::string(type) + column);
    columns.insert(columns.end(), {"Practices", "Practice questions", "Practice first check points",
                                   "Practice final points"});
    return columns;
}

std::vector<int> GradebookNumbers(const TStudentRow& row) {
    std::vector<int> numbers = {row.Quizzes};
    AppendTally(numbers, row.All);
    numbers.push_back(row.AskedForAnswer);
    for (const TTally& tally : row.Types)
        AppendTally(numbers, tally);
    numbers.push_back(row.Practices);
    AppendTally(numbers, row.Practice);
    return numbers;
}

std::string GradebookCsv(const std::vector<TStudentRow>& rows) {
    std::string out;
    for (const std::string& column : GradebookColumns()) {
        if (!out.empty())
            out += ',';
        AppendCsvField(out, column);
    }
    out += RowEnd;
    for (const TStudentRow& row : rows) {
        AppendCsvField(out, row.Name);
        for (const int number : GradebookNumbers(row))
            AppendNumberField(out, number);
        out += RowEnd;
    }
    return out;
}

std::string_view PracticeName(TPractice practice) {
    switch (practice) {
    case TPractice::Missed:
        return "missed";
    case TPractice::Generated:
        return "generated";
    case TPractice::None:
        break;
    }
    return "no";
}

void AppendDetailCsvHeader(std::string& out) {
    out += "Name,Date,Time,Mode,Practice,Type,Question,Correct equation,First answer,First check points,"
           "Final points,Tutored,Corrections,Hints,Asked for the answer,Seconds";
    out += RowEnd;
}

void AppendDetailCsv(std::string& out, const TQuizRecord& quiz, const TDateRange& range) {
    if (!range.Contains(quiz.Start))
        return;
    // A record made in memory may lack a whole time; a read one never does.
    const std::string_view start = quiz.Start;
    const std::string_view date = start.substr(0, std::min<std::size_t>(start.size(), 10));
    const std::string_view time = start.size() >= 19 ? start.substr(11, 8) : std::string_view();
    for (const TQuestionRecord& q : quiz.Questions) {
        AppendCsvField(out, quiz.Name);
        AppendTextField(out, date);
        AppendTextField(out, time);
        AppendTextField(out, quiz.Mode == TQuizMode::Balanced ? "balanced" : "net ionic");
        AppendTextField(out, PracticeName(quiz.Practice));
        AppendTypeField(out, q.Type);
        AppendTextField(out, q.Question);
        AppendTextField(out, q.Correct);
        AppendTextField(out, q.FirstAnswer);
        AppendNumberField(out, q.FirstPoints);
        AppendNumberField(out, q.FinalPoints);
        AppendTextField(out, q.Tutored ? "yes" : "no");
        AppendTextField(out, CorrectionWords(q.Corrections));
        AppendNumberField(out, q.Hints);
        AppendTextField(out, q.AskedForAnswer ? "yes" : "no");
        AppendNumberField(out, q.Seconds);
        out += RowEnd;
    }
}
