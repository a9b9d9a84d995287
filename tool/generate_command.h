#pragma once
// kemtutor-rxn generate: questions made by the assistant, as lines of the library's text form.

#include <optional>
#include <string_view>

inline constexpr std::string_view GenerateUsage =
    "kemtutor-rxn generate [--type TYPE]... [--count N] [--seed S]";

// The exit status of the command, or nothing when the arguments are not it.
std::optional<int> RunGenerateCommand(int argc, char** argv);
