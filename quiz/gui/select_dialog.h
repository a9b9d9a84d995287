#pragma once
// The choice of reaction types for a quiz.

#include "platform/dialog.h"

#include "library/reaction.h"

class TSelectDialog : public platform::TDialog {
    Q_OBJECT
public:
    // OK writes 1 for every checked type and 0 for the others; Cancel writes nothing.
    TSelectDialog(QWidget* parent, TTypeSelection* selection);

private:
    void CmOk();

    TTypeSelection* Selection;
};
