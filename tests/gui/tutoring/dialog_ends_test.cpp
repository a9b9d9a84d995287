#include "tutoring/gui/tutor.h"

#include "platform/result_codes.h"

#include <gtest/gtest.h>

namespace {

// "&Answer", Esc and the close box all end a correction dialog with IDCANCEL; only the split
// dialog's "&Skip" passes the compound over.
TEST(CorrectionEnd, EachDialogCodeEndsTheCorrectionAsItsButtonSays) {
    const struct {
        int Code;
        TCorrectionEnd End;
    } cases[] = {
        {IDOK, TCorrectionEnd::Made},
        {IDCANCEL, TCorrectionEnd::Answer},
        {IDSKIP, TCorrectionEnd::Skipped},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorrectionEnd(c.Code), c.End) << c.Code;
}

} // namespace
