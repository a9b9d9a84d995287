#pragma once
// The change dialog: the number of the reaction to change or delete.

#include "platform/dialog.h"

#include <string>

class TChangeDialog : public platform::TDialog {
    Q_OBJECT
public:
    // Opens showing numberText; OK writes what was typed back into it, Cancel leaves it.
    TChangeDialog(QWidget* parent, std::string* numberText);

    static constexpr int NumberId = 101; // the edit of the number

private:
    void CmOk();

    std::string* NumberText;
};
