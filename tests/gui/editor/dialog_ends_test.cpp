#include "editor/gui/react_window.h"

#include "platform/result_codes.h"

#include <gtest/gtest.h>

namespace {

// Esc and the close box end a box with IDCANCEL, which leaves the library as it is.
TEST(EditorBoxes, EachButtonOfTheChangeAllBoxGivesItsScope) {
    const struct {
        int Code;
        TChangeScope Scope;
    } cases[] = {
        {IDYES, TChangeScope::Everything},
        {IDNO, TChangeScope::TypeOnly},
        {IDCANCEL, TChangeScope::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeScope(c.Code), c.Scope) << c.Code;
}

TEST(EditorBoxes, EachButtonOfTheChangedOnDiskBoxGivesItsChoice) {
    const struct {
        int Code;
        TChangedOnDisk Choice;
    } cases[] = {
        {IDRELOAD, TChangedOnDisk::Reload},
        {IDOVERWRITE, TChangedOnDisk::Overwrite},
        {IDCANCEL, TChangedOnDisk::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangedOnDisk(c.Code), c.Choice) << c.Code;
}

} // namespace
