#include "results/gradebook.h"

void TTally::Add(const TQuestionRecord& question) {
    ++Questions;
    FirstPoints += question.FirstPoints;
    FinalPoints += question.FinalPoints;
}

bool TDateRange::Contains(std::string_view time) const {
    const std::string_view date = time.substr(0, 10);
    return (From.empty() || date >= From) && (To.empty() || date <= To);
}

void TGradebook::Add(const TQuizRecord& quiz) {
    if (quiz.Questions.empty() || !Range.Contains(quiz.Start))
        return;
    auto found = Students.find(quiz.Name);
    if (found == Students.end()) {
        found = Students.emplace(quiz.Name, TStudentRow{}).first;
        found->second.Name = quiz.Name;
    }
    TStudentRow& row = found->second;
    if (quiz.Practice == TPractice::Generated) {
        ++row.Practices;
        for (const TQuestionRecord& question : quiz.Questions)
            row.Practice.Add(question);
        return;
    }
    ++row.Quizzes;
    for (const TQuestionRecord& question : quiz.Questions) {
        row.All.Add(question);
        row.AskedForAnswer += question.AskedForAnswer ? 1 : 0;
        if (question.Type >= 0 && question.Type < ReactionTypeCount)
            row.Types[static_cast<std::size_t>(question.Type)].Add(question);
    }
}

std::vector<TStudentRow> TGradebook::Rows() const {
    std::vector<TStudentRow> rows;
    rows.reserve(Students.size());
    for (const auto& [name, row] : Students)
        rows.push_back(row);
    return rows;
}
