#include "quiz/quiz_results.h"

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
