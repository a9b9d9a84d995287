#pragma once
// The buttons of the element keyboard and of the command row in the four dialogs that carry the
// keyboard, in dialog units. The widgets are built from these tables.

#include <string_view>
#include <vector>

// The groups of buttons that are enabled and disabled together.
enum class TKeyGroup {
    Element,    // 101-181
    Charge,     // 182-191
    Plus,       // 192
    Arrow,      // 193
    OpenParen,  // 194
    CloseParen, // 195
    Digit,      // 196-203
    Command,    // the dialog's own buttons: always enabled
};

struct TKeyButton {
    int Id;
    std::string_view Label;
    int X;
    int Y;
    int Width;
    int Height;
    TKeyGroup Group;
};

enum class TKeyboardDialog {
    Answer = 607,         // the answer dialog
    EditSubstance = 608,  // the wrong-substance dialog: one formula
    AddSubstance = 609,   // the missing-substance dialog: one formula
    QuestionEditor = 610, // the question editor
};

struct TKeyboardLayout {
    std::string_view Caption;
    std::vector<TKeyButton> Buttons;
};

const TKeyboardLayout& KeyboardLayout(TKeyboardDialog dialog);
