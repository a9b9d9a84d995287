#pragma once
// The choices of a printout: whether it asks for balanced equations, how many versions to print,
// or, for a PDF file, whether to add the answer key and versions.

#include "platform/dialog.h"

// What the teacher chose.
struct TPrintoutChoice {
    bool Key = false;
    int Versions = 0; // 0: the quiz once
    bool Balanced = false;
};

class TPrintoutDialog : public platform::TDialog {
    Q_OBJECT
public:
    // Each kind offers "Balanced equations" too.
    enum TKind {
        Quiz,     // "Print Quiz"
        Key,      // "Print Answer Key"
        Versions, // "Print Versions": the number of versions, each printed with its key
        Pdf,      // "Save Quiz as PDF": the answer key and versions, each ticked or not
    };
    static constexpr int CountId = 101;
    static constexpr int KeyId = 102;
    static constexpr int VersionsId = 103;
    static constexpr int BalancedId = 104;

    // OK writes the choice to *choice; Cancel leaves it alone.
    TPrintoutDialog(QWidget* parent, TKind kind, TPrintoutChoice* choice);

private:
    void CmOk();

    TKind Kind;
    TPrintoutChoice* Choice;
};
