#pragma once
// The gradebook: one row per student over the quizzes read, within a range of dates.

#include "library/reaction.h"
#include "results/results_record.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct TTally {
    int Questions = 0;
    int FirstPoints = 0; // the points of the first check
    int FinalPoints = 0;

    void Add(const TQuestionRecord& question);
};

// A practice of generated questions is counted apart from the quizzes of the library: it is the
// student's own extra work, and its questions are not the teacher's.
struct TStudentRow {
    std::string Name;
    // Quizzes in which a question was answered.
    int Quizzes = 0;
    TTally All;
    int AskedForAnswer = 0;
    // By type code; questions of other codes count in All only.
    std::array<TTally, ReactionTypeCount> Types{};
    // Practices of generated questions in which a question was answered, and their questions.
    int Practices = 0;
    TTally Practice;
};

// The days from From to To, both included, as "YYYY-MM-DD"; an empty end is open. A quiz is in
// the range by the date of its start where it was taken.
struct TDateRange {
    std::string From;
    std::string To;

    bool Contains(std::string_view time) const;
};

class TGradebook {
public:
    explicit TGradebook(TDateRange range = {}) : Range(std::move(range)) {}

    // Counts the quiz when it started within the range and a question was answered in it.
    void Add(const TQuizRecord& quiz);
    // The students in the order of their names' bytes.
    std::vector<TStudentRow> Rows() const;

    const TDateRange Range;

private:
    std::map<std::string, TStudentRow, std::less<>> Students;
};
