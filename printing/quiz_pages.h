#pragma once
// The printed quiz as lines and pages: the heading, the instruction, then each question numbered
// and followed by room for the answer. Pages break on a line counter, not on the number of lines.
// The answer key is laid out the same way, each question followed by its net ionic equation.
// A balanced printout asks for balanced equations, and its key gives them with their coefficients.

#include "answer/correct_equation.h"
#include "assistant/steps.h"
#include "chem/dc.h"
#include "chem/equation_text.h"
#include "library/reaction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One printed line.
struct TSentence {
    std::string Text;
    // An equation drawn in the formula style right after Text, its charges in the display form.
    std::optional<TEquationText> Equation = std::nullopt;
    // A line of a question's steps drawn right after Text: its texts in the printing font, its
    // species in the formula style.
    std::optional<TStepRow> Steps = std::nullopt;
};

// One printed page: the indices in Sentences of its first and last line, and what its foot says.
struct TStart {
    std::int32_t First = 0;
    std::int32_t Last = 0;
    std::string Footer = {};
};

// The pages a print dialog offers; all 0 when there is nothing to print.
struct TPageRange {
    int MinPage = 0;
    int MaxPage = 0;
    int FromPage = 0;
    int ToPage = 0;
};

// A question at least this long is printed on two lines.
inline constexpr int QuestionColumns = 70;
// A page ends after the question that takes the line counter past this.
inline constexpr int PageLineCount = 45;
// A page of a key with the steps holds at most this many lines, each question with its steps
// whole where they fit: even were every line as high as a line of formulas with its charges,
// six fifths of a text line, they would end above the foot.
inline constexpr std::size_t StepsPageLines = 50;
// The foot of a page, in lines from its top: below the last line any page can hold.
inline constexpr int FooterLine = 68;

inline constexpr const char* AnswerKeyTitle = "Answer Key";

struct TQuizPages {
    std::vector<TSentence> Sentences;
    std::vector<TStart> Pages;
    std::int32_t CurrentPage = 1; // the next page to print
    std::int32_t PageCount = 1;

    TPageRange PageRange() const;
    // Printing starts at fromPage.
    void SetPrintParams(int fromPage) { CurrentPage = fromPage; }
    bool HasPage() const;
    // Draws page CurrentPage five characters in and five lines down, its texts on dc and its
    // equations and species on formulas (the formula style at the same line height, each line of
    // them given the room its raised charges take), its footer at FooterLine; then moves on to
    // the next page.
    void PrintPage(TDC& dc, TDC& formulas);
    // Adds the lines and pages of part after these; part's first page starts a new page.
    void Append(TQuizPages part);
};

inline constexpr const char* PlainInstruction =
    "Write net ionic equations for the following reactions.  Do not balance.";
inline constexpr const char* BalancedInstruction =
    "Write balanced net ionic equations for the following reactions.";

// The quiz of the printed heading lines and the ticked questions in row order, numbered from 1,
// under the instruction of mode.
TQuizPages BuildLines(const std::vector<std::string>& heading, const std::vector<const TReaction*>& questions,
                      TEquationMode mode = TEquationMode::Plain);
// The answer key of the same questions: the printed lines of its heading (KeyHeading's),
// AnswerKeyTitle, then each question numbered and split as on the quiz, the
// rest of a long question under its text, its correct equation in mode on the next line (in the
// balanced mode with its coefficients where it has a single smallest balance, else as stored)
// and an empty line after it. With steps, each question the assistant derives has its steps
// between its equation and the empty line, and a question goes on the next page when it would
// take this one past StepsPageLines.
TQuizPages BuildAnswerKey(const std::vector<std::string>& heading,
                          const std::vector<const TReaction*>& questions,
                          TEquationMode mode = TEquationMode::Plain, bool steps = false);
// The lines of heading an answer key prints: its first line only, as the key needs no lines for
// a student's name.
std::vector<std::string> KeyHeading(const std::vector<std::string>& heading);
// Puts "Page n of m" at the foot of every page, after label and four spaces when there is one.
void NumberPages(TQuizPages& part, std::string_view label);
