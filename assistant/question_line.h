#pragma once
// A question that reads as reactants with their states, drawn as the views below it draw
// formulas: the count digits of its formulas lowered and set smaller, every other character as
// written (coefficients, states, words and notes), subscript digits made plain and the arrow
// characters written "->". A question in words is not drawn here: it is shown as written.

#include "chem/dc.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A stretch of a question drawn in one way.
struct TQuestionRun {
    std::string Text;
    bool Count = false; // count digits of a formula
    bool operator==(const TQuestionRun&) const = default;
};
// The runs of one word, drawn with no gap between them; words stand a space apart.
using TQuestionWord = std::vector<TQuestionRun>;
using TQuestionWords = std::vector<TQuestionWord>;

// The words of the question, or nothing when the question reader does not read it. A digit is a
// count where it stands in a reactant's formula as the reader read it.
std::optional<TQuestionWords> FormulaQuestion(std::string_view question);

// Draws the words from (0, 0), a count lowered by ScriptShift, and starts a new line, one and a
// half line heights lower, before a word that would pass width; a wider word stands alone on
// its line. Returns the size the words take.
TSize DrawQuestion(TDC& dc, const TQuestionWords& words, int width);
