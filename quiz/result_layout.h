#pragma once
// The result dialog's contents: the question, the student's equation above the correct one, and
// the points. Every item is measured and placed once, in pixels.

#include "chem/dc.h"
#include "chem/equation_text.h"

#include <string>
#include <string_view>
#include <vector>

struct TResultItem {
    int X;
    int Y;
    int Width;
    int Height;
    std::string Text;
    TScript Script = TScript::Normal;
    bool operator==(const TResultItem&) const = default;
};

struct TResultLayout {
    // The question box: it wraps its text inside 500 pixels and three lines.
    TResultItem Question;
    // The labels, each equation character, charge and separator, and the two points lines.
    std::vector<TResultItem> Items;
    // What a screen reader reads, line by line: the question, each label, each whole equation in
    // plain text and each points line.
    std::vector<std::string> Lines;
};

// Lays out the dialog with dc's metrics. The charge fields of both texts may be in any charge
// text form; they are shown in the display form.
TResultLayout LayoutResult(TDC& dc, TEquationText correctText, TEquationText answerText,
                           std::string_view question, int points, int score, int total);
