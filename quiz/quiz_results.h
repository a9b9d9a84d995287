#pragma once
// The results files of one quiz: the one in the library's results folder and, where the student
// cannot read that folder back (a class drop box), a copy in a folder of their own, from which
// the questions they missed before can be drawn.

#include "results/results_file.h"
#include "results/results_folder.h"

#include <filesystem>
#include <optional>
#include <string>

class TQuizResults {
public:
    // folder with an empty path records nothing; own empty keeps no copy.
    TQuizResults(const TResultsFolder& folder, std::filesystem::path own);

    // Makes the files for quiz; false with the reason when the results folder cannot be written.
    bool Start(const TQuizRecord& quiz, std::string& reason);
    // Records a question answered in each file made; false with the reason where the results file
    // could not be written.
    bool Add(const TQuestionRecord& question, std::string& reason);

private:
    TResultsFolder Folder;
    std::filesystem::path Own;
    std::optional<TResultsFile> Shared;
    std::optional<TResultsFile> Copy;
};

// "Results cannot be saved: REASON. The quiz goes on without them."
std::string ResultsNotSavedText(const std::string& reason);
