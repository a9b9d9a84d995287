#include "quiz/quiz_results.h"

#include "answer/scoring.h"
#include "results/results_reader.h"

#include <map>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// What a results file that cannot be written means to the student.
std::string ResultsNotSavedText(const std::string& reason) {
    return "Results cannot be saved: " + reason + ". The quiz goes on without them.";
}

// The copy is kept only where the results folder cannot be read.
std::string CopyNotSavedText(const std::string& reason) {
    return "Your own copy of the results cannot be saved: " + reason +
           ". They still go to the results folder, which \"Only questions I have missed before\" cannot "
           "read.";
}

// The reason a write failed, its file dropped so that it is told once; empty when it was sound.
std::string Failed(std::optional<TResultsFile>& file, const TWriteOutcome& outcome) {
    if (outcome.Sound)
        return {};
    file.reset();
    return outcome.Reason;
}

} // namespace

TQuizResults::TQuizResults(const TResultsFolder& folder, std::filesystem::path own)
    : Folder(folder), Own(std::move(own)) {}

std::string TQuizResults::Start(const TQuizRecord& quiz) {
    if (Folder.Path.empty())
        return {};
    Shared.emplace(quiz);
    const std::string shared = Failed(Shared, Shared->Create(Folder.Path, !Folder.Named));
    std::string copy;
    if (!Own.empty() && ::access(Folder.Path.c_str(), R_OK) != 0) {
        std::error_code ignored;
        std::filesystem::create_directories(Own.parent_path(), ignored);
        Copy.emplace(quiz);
        copy = Failed(Copy, Copy->Create(Own, true));
    }
    return Told(shared, copy);
}

std::string TQuizResults::Add(const TQuestionRecord& question) {
    const std::string copy = Copy ? Failed(Copy, Copy->Add(question)) : std::string();
    const std::string shared = Shared ? Failed(Shared, Shared->Add(question)) : std::string();
    return Told(shared, copy);
}

// A results file that fails says all that is lost; the copy's failure alone is told while the
// results folder still takes the quiz.
std::string TQuizResults::Told(const std::string& sharedReason, const std::string& copyReason) const {
    if (!sharedReason.empty())
        return ResultsNotSavedText(sharedReason);
    if (!copyReason.empty() && Shared)
        return CopyNotSavedText(copyReason);
    return {};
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
