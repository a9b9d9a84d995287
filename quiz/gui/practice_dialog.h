#pragma once
// "Practice": the student's name, the kinds of the questions the assistant is to make (its types
// and "no reaction"), how many ("until I stop" for no end) and whether to write balanced equations.

#include "assistant/generate.h"
#include "library/gui/type_dialog.h"
#include "platform/dialog.h"
#include "quiz/quiz.h"

class TPracticeDialog : public platform::TDialog {
    Q_OBJECT
public:
    // A check box for each type of GeneratedTypes and for NoReactionKind, ticked as practice says,
    // and the count it holds; the name and the balanced choice as quiz holds them. OK writes all back, the
    // name with its runs of white space made one space; Cancel writes nothing.
    TPracticeDialog(QWidget* parent, TPracticeChoice* practice, TQuizChoices* quiz);

    static constexpr int KindButtonId(std::int32_t kind) { return kind == NoReactionKind ? 112 : 101 + kind; }
    static constexpr int TypeGroupId = 106;
    static constexpr int NameId = 107;
    static constexpr int NameLabelId = 108;
    static constexpr int CountId = 109;
    static constexpr int CountLabelId = 110;
    static constexpr int BalancedId = 111;

private:
    void CmOk();

    TPracticeChoice* Practice;
    TQuizChoices* Quiz;
};

// The count's entry for a practice without end.
inline constexpr const char* UntilIStopText = "until I stop";
