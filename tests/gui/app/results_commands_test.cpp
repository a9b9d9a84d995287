#include "app/frame.h"

#include "library/reaction_file.h"
#include "library/settings.h"
#include "platform/test_hooks.h"
#include "resources/commands.h"
#include "results/gui/results_window.h"
#include "results/results_folder.h"
#include "working_folder.h"

#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::IsEmpty;

namespace {

// The folder the teacher picks in the results folder dialog, which opens on the current one.
platform::TTestHooks::THandler Pick(const std::filesystem::path& folder, const std::filesystem::path& shown) {
    return [folder, shown](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Results Folder");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), shown.string());
        dialog->setDirectory(QString::fromStdString(folder.string()));
        dialog->selectFile(QString::fromStdString(folder.string()));
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The folder chosen is kept beside the library, where every student's quiz finds it, and the
// results window reads it; choosing the library's own results folder keeps the default.
TEST(ResultsCommands, TheFolderChosenIsKeptBesideTheLibraryAndTheWindowReadsIt) {
    TWorkingFolder working;
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, {}).Sound);
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::create_directories(here / "class");
    std::filesystem::create_directories(here / "results");
    platform::TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.Command(CM_EDITREACTIONS);

    hooks.ExpectDialog(Pick(here / "class", here / "results"));
    EXPECT_TRUE(frame.Command(CM_RESULTSFOLDER));
    EXPECT_EQ(TSettings::Read(SettingsFileName).Text(ResultsFolderSetting), (here / "class").string());
    EXPECT_TRUE(frame.Command(CM_RESULTS));
    ASSERT_TRUE(frame.ResultsWindow);
    EXPECT_EQ(frame.ResultsWindow->Folder, here / "class");
    EXPECT_TRUE(frame.ResultsWindow->isVisible());

    hooks.ExpectDialog(Pick(here / "results", here / "class"));
    frame.Command(CM_RESULTSFOLDER);
    EXPECT_EQ(TSettings::Read(SettingsFileName).Text(ResultsFolderSetting), "");
    frame.Command(CM_RESULTS);
    ASSERT_TRUE(frame.ResultsWindow);
    EXPECT_EQ(frame.ResultsWindow->Folder, ResultsFolderOf(ReactionFileName).Path);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
