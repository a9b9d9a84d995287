#pragma once
// The five reaction types as a dialog: the quiz's and the list's choice of several types, and the
// editor's choice of a reaction's one type under its question.

#include "library/reaction.h"
#include "platform/dialog.h"

#include <string>
#include <string_view>

// A type's button text: its name, its first letter the Alt key ("&Redox"); for a type code 0 to 4.
std::string_view TypeButtonLabel(int type);

// What the quiz's type dialog asks besides the types.
struct TQuizChoices {
    // The student's name as the results record it; empty for none.
    std::string Name;
    bool Balanced = false;
    // Only the questions of the chosen types missed before.
    bool MissedOnly = false;
};

class TTypeDialog : public platform::TDialog {
    Q_OBJECT
public:
    // "Select Reaction Types": a check box for each type, ticked as types says. With quiz (the quiz's), also
    // "Your &name:", "Write &balanced equations" and "Only questions I have &missed before", filled
    // in as quiz says. OK writes the name
    // back with its runs of white space made one space.
    TTypeDialog(QWidget* parent, TTypeSelection* types, TQuizChoices* quiz = nullptr);
    // "Reaction Type": a radio button for each type, set from types, under the reaction's question
    // (text as a record holds it).
    TTypeDialog(QWidget* parent, TTypeSelection* types, const std::string& text);

    // The button of each type in both dialogs, in the order of the type codes, and their box.
    static constexpr int TypeButtonId(int type) { return 101 + type; }
    static constexpr int TypeGroupId = 106;
    static constexpr int BalancedId = 107;
    static constexpr int NameId = 108;
    static constexpr int NameLabelId = 109;
    static constexpr int MissedId = 110;
    // More than any name, few enough for a line of the gradebook.
    static constexpr int MaxNameLength = 80;

private:
    // OK writes 1 for every checked type and 0 for the others, and the balanced choice; Cancel
    // leaves both alone.
    void CmOk();

    TTypeSelection* Types;
    TQuizChoices* Quiz = nullptr;
};
