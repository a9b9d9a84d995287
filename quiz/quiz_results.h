#pragma once
// The results files of one quiz: the one in the library's results folder and, where the student
// cannot read that folder back (a class drop box), a copy in a folder of their own, from which
// the questions they missed before can be drawn.

#include "results/results_file.h"
#include "results/results_folder.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

class TQuizResults {
public:
    // folder with an empty path records nothing; own empty keeps no copy.
    TQuizResults(const TResultsFolder& folder, std::filesystem::path own);

    // Makes the files for quiz. What to tell the student when a file cannot be written (each file
    // is told once, and the quiz goes on without it), else empty.
    std::string Start(const TQuizRecord& quiz);
    // Records a question answered in each file made; what to tell as Start does.
    std::string Add(const TQuestionRecord& question);

private:
    std::string Told(const std::string& sharedReason, const std::string& copyReason) const;

    TResultsFolder Folder;
    std::filesystem::path Own;
    std::optional<TResultsFile> Shared;
    std::optional<TResultsFile> Copy;
};

// The folder to read a student's own results from: the results folder where it can be read, else
// the copies in own.
std::filesystem::path ReadableResults(const std::filesystem::path& folder, const std::filesystem::path& own);

// The questions (their texts) that name missed the last time they answered them in the quizzes of
// folder: ended below 3 points or needed the tutor. Files that cannot be read are passed over.
std::set<std::string> MissedQuestions(const std::filesystem::path& folder, const std::string& name);
