#include "quiz/gui/quiz_window.h"

#include "platform/result_codes.h"

#include <gtest/gtest.h>

namespace {

// Quit, Esc and the close box end the answer dialog with IDCANCEL, which ends the quiz.
TEST(QuestionEnd, EachAnswerDialogCodeEndsTheQuestionAsItsCheckDid) {
    const struct {
        int Code;
        TQuestionEnd End;
    } cases[] = {
        {IDOK, TQuestionEnd::Three},
        {IDBELOWTHREE, TQuestionEnd::BelowThree},
        {IDCANCEL, TQuestionEnd::Quit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestionEnd(c.Code), c.End) << c.Code;
}

} // namespace
