#pragma once
// Dialog 601: the type of a reaction, one of five radio buttons, under the reaction's question.

#include "library/reaction.h"
#include "platform/dialog.h"

#include <string>

class TTypeDialog : public platform::TDialog {
    Q_OBJECT
public:
    // Opens with the buttons set from types and text (as a record holds it) at the top; OK writes
    // each button's state back, Cancel leaves types alone.
    TTypeDialog(QWidget* parent, TTypeSelection* types, const std::string& text);

private:
    void CmOk();

    TTypeSelection* Types;
};
