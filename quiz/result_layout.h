#pragma once
// The result dialog's contents: the question, the student's equation above the correct one, and
// the points. Every item is measured and placed once, in pixels.

#include "chem/dc.h"
#include "chem/equation_text.h"

#include <string>
#include <string_view>
#include <vector>

// The font an item is drawn in: the dialog's text font, or the formula style of the equations.
enum class TResultFont { Text, Formula };

struct TResultItem {
    int X;
    int Y;
    int Width;
    int Height;
    std::string Text;
    TScript Script = TScript::Normal;
    TResultFont Font = TResultFont::Text;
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

// Lays out the dialog, measuring the question, the labels and the points lines with text and the
// equations with formula. Each row is followed by a space of a multiple of its own line height:
// 3 after the question, 2 after a label or an equation, 1 between the points lines. The charge
// fields of both texts may be in any charge text form; they are shown in the display form.
TResultLayout LayoutResult(TDC& text, TDC& formula, TEquationText correctText, TEquationText answerText,
                           std::string_view question, int points, int score, int total);
