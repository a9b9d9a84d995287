#pragma once
// The gradebook and the detail as CSV, as spreadsheets and learning platforms import it: RFC 4180
// (fields quoted where they hold a comma, a quote or a line break, quotes doubled, lines ended
// with CR LF), UTF-8 without a byte order mark, a header row. A text that a spreadsheet would run
// as a formula (one that begins with =, +, -, @, a TAB or a CR) is quoted with a ' before it
// inside the quotes, the guard spreadsheets themselves use to show such a text as text.

#include "results/gradebook.h"
#include "results/results_record.h"

#include <string>
#include <string_view>
#include <vector>

// Appends text as one field, without the separator.
void AppendCsvField(std::string& out, std::string_view text);

// The gradebook's columns: the name, then the numbers of GradebookNumbers.
std::vector<std::string> GradebookColumns();
// A student's numbers in the order of the columns after the name.
std::vector<int> GradebookNumbers(const TStudentRow& row);

// The header row and one row per student.
std::string GradebookCsv(const std::vector<TStudentRow>& rows);

// What a quiz's questions were, in the detail's Practice column: "no" (the chosen types of the
// library), "missed" (those missed before) or "generated".
std::string_view PracticeName(TPractice practice);

// The detail's header row.
void AppendDetailCsvHeader(std::string& out);
// One row per question of quiz, when it started within range.
void AppendDetailCsv(std::string& out, const TQuizRecord& quiz, const TDateRange& range);
