#pragma once
// "Quiz the Ticked Questions": how the quiz of the questions ticked in the list is asked. The
// student's name and the balanced choice are asked as the quiz's type dialog asks them.

#include "library/gui/type_dialog.h"
#include "platform/dialog.h"
#include "quiz/quiz.h"

#include <cstddef>

// Said instead of the dialog when nothing is ticked; no quiz starts.
inline constexpr const char* NothingTickedText =
    "No question is ticked. Tick the box beside each question the quiz should ask, then choose Quiz the "
    "Ticked Questions again.";

class TTickedQuizDialog : public platform::TDialog {
    Q_OBJECT
public:
    // Says how many questions are ticked; the controls start as choices and order say, and OK
    // writes them back (the name with its runs of white space made one space).
    TTickedQuizDialog(QWidget* parent, std::size_t ticked, TQuizChoices* choices, TQuizOrder* order);

    static constexpr int NameId = 101;
    static constexpr int NameLabelId = 102;
    static constexpr int ListOrderId = 103;
    static constexpr int ShuffledId = 104;
    static constexpr int BalancedId = 105;

private:
    void CmOk();

    TQuizChoices* Choices;
    TQuizOrder* Order;
};
