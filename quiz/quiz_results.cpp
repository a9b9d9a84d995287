#include "quiz/quiz_results.h"

#include "answer/scoring.h"
#include "results/results_reader.h"

#include <map>
#include <utility>
#include <vector>

#include <unistd.h>

TQuizResults::TQuizResults(const TResultsFolder& folder, std::filesystem::path own)
    : Folder(folder), Own(std::move(own)) {}

bool TQuizResults::Start(const TQuizRecord& quiz, std::string& reason) {
    if (Folder.Path.empty())
        return true;
    Shared.emplace(quiz);
    const TWriteOutcome outcome = Shared->Create(Folder.Path, !Folder.Named);
    if (!outcome.Sound) {
        Shared.reset();
        reason = outcome.Reason;
    }
    // The copy is the student's own record; where it cannot be made, the quiz has the other.
    if (!Own.empty() && ::access(Folder.Path.c_str(), R_OK) != 0) {
        std::error_code ignored;
        std::filesystem::create_directories(Own.parent_path(), ignored);
        Copy.emplace(quiz);
        if (!Copy->Create(Own, true).Sound)
            Copy.reset();
    }
    return outcome.Sound;
}

bool TQuizResults::Add(const TQuestionRecord& question, std::string& reason) {
    if (Copy)
        Copy->Add(question);
    if (!Shared)
        return true;
    const TWriteOutcome outcome = Shared->Add(question);
    if (outcome.Sound)
        return true;
    Shared.reset(); // told once; the quiz goes on without it
    reason = outcome.Reason;
    return false;
}

std::string ResultsNotSavedText(const std::string& reason) {
    return "Results cannot be saved: " + reason + ". The quiz goes on without them.";
}

std::filesystem::path ReadableResults(const std::filesystem::path& folder, const std::filesystem::path& own) {
    return ::access(folder.c_str(), R_OK) == 0 || own.empty() ? folder : own;
}

std::set<std::string> MissedQuestions(const std::filesystem::path& folder, const std::string& name) {
    std::vector<std::string> files;
    std::vector<TSkippedFile> skipped;
    std::string reason;
    std::set<std::string> missed;
    if (!ListResultsFolder(folder, files, skipped, reason))
        return missed;
    // The last answer of each question decides, by the start of its quiz and its place there.
    std::map<std::string, std::pair<std::string, bool>> last;
    ReadResultsFiles(
        files,
        [&](const std::string&, const TQuizRecord& quiz) {
            if (quiz.Name != name)
                return;
            for (const TQuestionRecord& q : quiz.Questions) {
                auto& [start, wasMissed] = last[q.Question];
                if (quiz.Start >= start) {
                    start = quiz.Start;
                    wasMissed = q.FinalPoints < MaxPoints || q.Tutored;
                }
            }
        },
        skipped);
    for (const auto& [question, seen] : last)
        if (seen.second)
            missed.insert(question);
    return missed;
}
