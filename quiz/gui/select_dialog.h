#pragma once
// The choice of reaction types for a quiz.

#include "platform/dialog.h"

#include <array>

class TSelectDialog : public platform::TDialog {
    Q_OBJECT
public:
    // OK writes 1 for every checked type and 0 for the others; Cancel writes nothing.
    TSelectDialog(QWidget* parent, std::array<int, 5>* selection);

private:
    void CmOk();

    std::array<int, 5>* Selection;
};
