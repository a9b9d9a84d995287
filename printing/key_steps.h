#pragma once
// The steps an answer key with the steps prints under a question the assistant derives: the
// steps window's lines, each heading line at the question's indentation, each line of formulas
// two characters further in, and a line too wide for the page going on below itself.

#include "assistant/steps.h"
#include "printing/quiz_pages.h"

#include <cstddef>
#include <string>
#include <vector>

// A printed line of the steps holds at most this many characters, its indentation included. A
// character of the printing font or of the formula style is about half a line high wide, and a
// portrait page is more than 50 lines wide, so such a line ends well inside the page.
inline constexpr std::size_t StepLineColumns = 80;

// The characters row takes on a line: its texts, and each species as it is drawn (coefficient,
// formula, charge and state).
std::size_t RowColumns(const TStepRow& row);

// row in lines of at most columns characters, cut only after a space of its texts or after a
// " + " or " -> ": a species is never cut, and a piece wider than columns takes a line alone.
std::vector<TStepRow> WrapStepRow(const TStepRow& row, std::size_t columns);

// The lines of steps under a question whose lines go on after indent.
std::vector<TSentence> StepLines(const TSteps& steps, const std::string& indent);
