#pragma once
// The list window's Print Quiz command.

#include "library/reaction.h"

#include <vector>

class QWidget;
class TMyPrinter;

inline constexpr const char* NoQuestionsCheckedText =
    "No questions are checked. Check the boxes of the questions to print.";

// With no question, says so and prints nothing. Otherwise asks to go on, lets the teacher edit the heading
// and keeps it in the heading file, then prints questions (the ticked reactions, in row order) on printer.
// owner owns every dialog and message.
void PrintQuiz(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions);
