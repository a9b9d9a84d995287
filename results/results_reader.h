#pragma once
// Reading results files: each whole file is given as its quiz, any other is skipped with its name
// and reason, and reading goes on.

#include "results/results_folder.h"
#include "results/results_record.h"

#include <functional>
#include <string>
#include <vector>

// A results file larger than this is skipped unread.
inline constexpr std::size_t MostResultsBytes = 64 * 1024 * 1024;

// Gives take each quiz that files hold, in their order; the record given is reused for the next
// file, so take copies what it keeps. Adds each file that cannot be read, or is no whole results
// file of this version or an older one, to skipped.
void ReadResultsFiles(const std::vector<std::string>& files,
                      const std::function<void(const std::string& file, const TQuizRecord& quiz)>& take,
                      std::vector<TSkippedFile>& skipped);
