#pragma once
// The buttons of the element keyboard and of the command row in the four dialogs that carry the
// keyboard, in dialog units. The widgets are built from these tables.

#include <string>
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
    Digit,      // 196-203, and 212-213 of the balanced answer
    NoReaction, // 214: the answer is "no reaction"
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

// The two ends of the command row: the default button, which accepts the dialog, and the one that
// leaves it. The widgets make them the dialog's own OK and Cancel, and hold the ids equal to theirs.
inline constexpr int AcceptButtonId = 1;
inline constexpr int LeaveButtonId = 2;
// The answer dialog's leave button ends the whole quiz; Esc and the close box ask first.
inline constexpr const char* EndQuizText = "End the quiz? The points so far are kept.";
inline constexpr const char* EndQuizCaption = "Confirmation";
// The ids of the controls that the keyboard dialogs share beside the keys and the two ends.
inline constexpr int RestartButtonId = 205;
inline constexpr int UndoButtonId = 206;
inline constexpr int DeleteButtonId = 207;  // the wrong-substance dialog's
inline constexpr int SuggestButtonId = 208; // the question editor's
inline constexpr int QuestionEditId = 209;  // the question editor's
inline constexpr int QuestionRoomId = 210;  // the question editor's
inline constexpr int HintButtonId = 211;    // the missing-substance dialog's

enum class TKeyboardDialog {
    Answer,         // the answer dialog
    BalancedAnswer, // the answer dialog of a balanced equation: also "1" and "0", for coefficients
    EditSubstance,  // the wrong-substance dialog: one formula
    AddSubstance,   // the missing-substance dialog: one formula
    QuestionEditor, // the question editor
};

struct TKeyboardLayout {
    std::string_view Caption;
    std::vector<TKeyButton> Buttons;
};

const TKeyboardLayout& KeyboardLayout(TKeyboardDialog dialog);

// What a screen reader says of a key besides its label, in the words of an equation read aloud:
// "Cl, chlorine", "charge 2 plus", "plus", "yields", "open", "close"; empty for a digit, whose
// label says it, and for the command row.
std::string KeyDescription(const TKeyButton& key);
