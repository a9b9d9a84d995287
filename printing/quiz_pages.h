#pragma once
// The printed quiz as lines and pages: the heading, the instruction, then each question numbered
// and followed by room for the answer. Pages break on a line counter, not on the number of lines.

#include "chem/dc.h"
#include "library/reaction.h"

#include <cstdint>
#include <string>
#include <vector>

// One printed line.
struct TSentence {
    std::string Text;
};

// One printed page: the indices in Sentences of its first and last line.
struct TStart {
    std::int32_t First = 0;
    std::int32_t Last = 0;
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

struct TQuizPages {
    std::vector<TSentence> Sentences;
    std::vector<TStart> Pages;
    std::int32_t CurrentPage = 1; // the next page to print
    std::int32_t PageCount = 1;

    TPageRange PageRange() const;
    // Printing starts at fromPage.
    void SetPrintParams(int fromPage) { CurrentPage = fromPage; }
    bool HasPage() const;
    // Draws page CurrentPage in the device's current font, five characters in and five lines
    // down, and moves on to the next page.
    void PrintPage(TDC& dc);
};

// The quiz of the printed heading lines and the ticked questions in row order, numbered from 1.
TQuizPages BuildLines(const std::vector<std::string>& heading,
                      const std::vector<const TReaction*>& questions);
