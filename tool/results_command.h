#pragma once
// kemtutor-rxn results: the gradebook or the detail of a results folder as CSV.

#include <optional>
#include <string_view>

inline constexpr std::string_view ResultsUsage =
    "kemtutor-rxn results FOLDER [--detail] [--since YYYY-MM-DD]";

// The exit status of the results command, or nothing when the arguments are not one.
std::optional<int> RunResultsCommand(int argc, char** argv);
