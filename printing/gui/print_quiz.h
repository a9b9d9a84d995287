#pragma once
// The list window's print commands. With no question, each says so and prints nothing.
// Otherwise each asks for its options (among them whether it asks for balanced equations, as the
// last print left it), asks to go on, lets the teacher edit the heading and keeps it in the
// heading file, then prints questions (the ticked reactions, in row order) on printer; owner owns
// every dialog and message.

#include "library/reaction.h"

#include <vector>

class QWidget;
class TMyPrinter;

inline constexpr const char* NoQuestionsCheckedText =
    "No questions are checked. Check the boxes of the questions to print.";

// The quiz through the print dialog.
void PrintQuiz(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions);
// The answer key through the print dialog.
void PrintAnswerKey(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions);
// That many versions as asked for, each followed by its key, in one print job.
void PrintVersions(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions);
// The quiz with the key and versions asked for into a PDF file named in a save dialog that opens
// in the working folder; no print dialog.
void SaveQuizAsPdf(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions);
