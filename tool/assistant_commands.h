#pragma once
// The teacher's assistant in kemtutor-rxn: check a library, suggest an answer, balance an equation.

#include <optional>
#include <string_view>

inline constexpr std::string_view AssistantUsage =
    "kemtutor-rxn check FILE | kemtutor-rxn suggest \"QUESTION\" | kemtutor-rxn balance \"EQUATION\"";

// The exit status of "suggest" when the substances are not expected to react.
inline constexpr int NoReactionExit = 3;

// The exit status of an assistant command, or nothing when the arguments are not one.
std::optional<int> RunAssistantCommand(int argc, char** argv);
