/*
 * Checks the hooks that let widget tests answer modal dialogs and message boxes without a user.
 * Steps are queued on a TInstallHooks object, RunModal and ShowMessage use them up, and Problems()
 * tells what did not match. Problems nobody read go to a static reporter when the object is
 * destroyed, hence the inner block.
 */
#include "install/gui/test_hooks.h"

#include "install/gui/modal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using install::TInstallHooks;
using testing::ElementsAre;
using testing::IsEmpty;

void Show(const char* text) { install::ShowMessage(nullptr, text, "Information", QMessageBox::Information); }

// What nothing was queued for, and what was queued but never used, are problems; those the test
// never read fail it through the reporter as the hooks end.
TEST(InstallHooks, UnscriptedAndUnusedStepsAreProblemsAndUnreadOnesAreReported) {
    std::vector<std::string> reported;
    // The reporter is shared by the whole program and this one refers to a local vector, so it
    // must be replaced before the test returns.
    TInstallHooks::SetProblemReporter([&](const std::string& problem) { reported.push_back(problem); });
    {
        TInstallHooks hooks;
        hooks.ExpectDialog([](QDialog& d) { d.accept(); });
        hooks.ExpectMessage();
        QDialog scripted;
        scripted.setWindowTitle("Install");
        EXPECT_EQ(install::RunModal(scripted), install::IDOK);
        Show("Scripted.");
        EXPECT_THAT(hooks.Problems(), IsEmpty());

        QDialog unscripted;
        unscripted.setWindowTitle("Disk Space Needed");
        // A dialog with no step is cancelled instead of waiting for input.
        EXPECT_EQ(install::RunModal(unscripted), install::IDCANCEL);
        Show("Read.");
        hooks.ExpectMessage();
        hooks.ExpectDialog([](QDialog& d) { d.accept(); });
        // Unexpected windows come first, in the order they opened, then the unused steps, dialogs
        // before boxes, although the box was queued first here.
        EXPECT_THAT(hooks.Problems(), ElementsAre("unexpected dialog \"Disk Space Needed\"",
                                                  "unexpected message box \"Information\" \"Read.\"",
                                                  "1 expected dialog(s) never opened",
                                                  "1 expected message box(es) never shown"));
        // Both "Scripted." and "Read." are recorded, expected or not.
        EXPECT_EQ(hooks.Messages().size(), 2u);
        // Reading the problems did not drop the queued box, so this one uses it and only the next
        // is unexpected.
        Show("Used.");
        Show("Not read.");
    }
    TInstallHooks::SetProblemReporter([](const std::string& problem) { ADD_FAILURE() << problem; });
    EXPECT_THAT(reported, ElementsAre("unexpected message box \"Information\" \"Not read.\""));
}

} // namespace
