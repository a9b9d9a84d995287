#pragma once
// The five reaction types as a dialog: the quiz's and the list's choice of several types, and the
// editor's choice of a reaction's one type under its question.

#include "library/reaction.h"
#include "platform/dialog.h"

#include <string>

class TTypeDialog : public platform::TDialog {
    Q_OBJECT
public:
    // "Select Reaction Types": a check box for each type, all clear. With balanced (the quiz's), also
    // "Write &balanced equations", checked as balanced says.
    TTypeDialog(QWidget* parent, TTypeSelection* types, bool* balanced = nullptr);
    // "Reaction Type": a radio button for each type, set from types, under the reaction's question
    // (text as a record holds it).
    TTypeDialog(QWidget* parent, TTypeSelection* types, const std::string& text);

    // The button of each type in both dialogs, in the order of the type codes, and their box.
    static constexpr int TypeButtonId(int type) { return 101 + type; }
    static constexpr int TypeGroupId = 106;
    static constexpr int BalancedId = 107;

private:
    // OK writes 1 for every checked type and 0 for the others, and the balanced choice; Cancel
    // leaves both alone.
    void CmOk();

    TTypeSelection* Types;
    bool* Balanced = nullptr;
};
