#pragma once
// The choices of a printout: whether it asks for balanced equations, how many versions to print,
// or, for a PDF file, whether to add the answer key and versions; wherever a key is printed,
// whether it gives the steps.

#include "platform/dialog.h"

// What the teacher chose.
struct TPrintoutChoice {
    bool Key = false;
    int Versions = 0; // 0: the quiz once
    bool Balanced = false;
    int Set = 0;        // the set whose orders the versions take; 0: a new set
    bool Steps = false; // the keys with the steps
};

class TPrintoutDialog : public platform::TDialog {
    Q_OBJECT
public:
    // Each kind offers "Balanced equations" too, and each but Quiz "with the steps".
    enum TKind {
        Quiz,     // "Print Quiz"
        Key,      // "Print Answer Key": with a set number, the keys of that set's versions
        Versions, // "Print Versions": the number of versions, each printed with its key, and the
                  // set whose orders they take
        Pdf,      // "Save Quiz as PDF": the answer key (with the steps or not) and versions, each
                  // ticked or not
    };
    static constexpr int CountId = 101;
    static constexpr int KeyId = 102;
    static constexpr int VersionsId = 103;
    static constexpr int BalancedId = 104;
    static constexpr int SetId = 105;
    static constexpr int StepsId = 106;

    // OK writes the choice to *choice; Cancel leaves it alone.
    TPrintoutDialog(QWidget* parent, TKind kind, TPrintoutChoice* choice);

private:
    void CmOk();

    TKind Kind;
    TPrintoutChoice* Choice;
};
