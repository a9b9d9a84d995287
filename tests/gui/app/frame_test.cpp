#include "app/frame.h"

#include "editor/gui/react_window.h"
#include "library/gui/load_reactions.h"
#include "library/reaction_file.h"
#include "platform/help_viewer.h"
#include "platform/test_hooks.h"
#include "quiz/gui/quiz_window.h"
#include "resources/accelerators.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>

using platform::TTestHooks;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> BarTexts(TFrame& frame) {
    std::vector<std::string> texts;
    for (QAction* action : frame.menuBar()->actions())
        texts.push_back(action->text().toStdString());
    return texts;
}

void WriteLibrary(int reactions) {
    TReactionList list;
    for (int i = 0; i < reactions; ++i)
        list.push_back(std::make_unique<TReaction>("Question", rtPrecipitation));
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
}

TEST(Frame, StartsInQuizModeAfterTwoMessagesWhenTheLibraryIsMissing) {
    TWorkingFolder folder;
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    hooks.ExpectMessage(IDOK);
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    ASSERT_EQ(hooks.Messages().size(), 2u);
    for (const platform::TMessageRecord& message : hooks.Messages()) {
        EXPECT_EQ(message.Text, "Cannot open kemtutor.rxn");
        EXPECT_EQ(message.Caption, "Information");
        EXPECT_EQ(message.Icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(message.Buttons, MB_OK);
    }
    // The list window's message comes first: its parent is the frame's first client.
    EXPECT_TRUE(frame.ReactWindow->Editor.Reactions.empty());
    EXPECT_TRUE(frame.QuizWindow->Quiz.ReactionList.empty());
    EXPECT_EQ(frame.windowTitle(), "Writing Kem Tutor Equations");
    EXPECT_EQ(frame.centralWidget()->findChild<TQuizWindow*>(), frame.QuizWindow);
    EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
    EXPECT_FALSE(frame.ReactWindow->isVisibleTo(&frame));
    EXPECT_THAT(BarTexts(frame), ElementsAre("&Kem Tutor", "&Edit Reactions", "&Help"));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// A FIFO with no writer or a folder in the library's place is not waited on: it is reported as a
// library that cannot be opened, once per window.
TEST(Frame, AFifoOrAFolderInTheLibrarysPlaceCannotBeOpened) {
    for (bool fifo : {true, false}) {
        TWorkingFolder folder;
        if (fifo)
            ASSERT_EQ(mkfifo(ReactionFileName, 0644), 0);
        else
            std::filesystem::create_directory(ReactionFileName);
        TTestHooks hooks;
        hooks.ExpectMessage(IDOK);
        hooks.ExpectMessage(IDOK);
        TFrame frame(nullptr, "Writing Kem Tutor Equations");
        ASSERT_EQ(hooks.Messages().size(), 2u);
        EXPECT_EQ(hooks.Messages()[0].Text, "Cannot open kemtutor.rxn");
        EXPECT_EQ(hooks.Messages()[1].Text, "Cannot open kemtutor.rxn");
        EXPECT_TRUE(frame.QuizWindow->Quiz.ReactionList.empty());
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
}

TEST(Frame, EachLoadReportsADamagedLibraryOnce) {
    TWorkingFolder folder;
    WriteLibrary(3);
    std::filesystem::resize_file(ReactionFileName, 4 + 244 * 2 + 100);
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    hooks.ExpectMessage(IDOK);
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_THAT(hooks.Messages()[0].Text, testing::HasSubstr("damaged: only its first 2 reactions"));
    EXPECT_EQ(frame.ReactWindow->Editor.Reactions.size(), 2u);
    EXPECT_EQ(frame.QuizWindow->Quiz.ReactionList.size(), 2u);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// The first save after a damaged load keeps the file as found, never over an earlier copy, and
// says where; later saves keep nothing more.
TEST(Frame, TheFirstSaveAfterADamagedLoadKeepsTheDamagedFile) {
    TWorkingFolder folder;
    WriteLibrary(3);
    std::filesystem::resize_file(ReactionFileName, 4 + 244 * 2 + 100);
    std::ofstream("kemtutor.rxn.damaged") << "an earlier copy";
    const std::string damaged = ReadFileText(ReactionFileName);
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    hooks.ExpectMessage(IDOK);
    TFrame frame(nullptr, "Writing Kem Tutor Equations");

    hooks.ExpectMessage(IDOK);
    SaveReactions(frame.Library, frame.ReactWindow->Editor.Reactions, nullptr);
    ASSERT_EQ(hooks.Messages().size(), 3u);
    EXPECT_EQ(hooks.Messages()[2].Text, "The damaged reaction file was kept as kemtutor.rxn.damaged-2.");
    EXPECT_EQ(hooks.Messages()[2].Caption, "Information");
    EXPECT_EQ(ReadFileText("kemtutor.rxn.damaged-2"), damaged);
    EXPECT_EQ(ReadFileText("kemtutor.rxn.damaged"), "an earlier copy");
    EXPECT_EQ(std::filesystem::file_size(ReactionFileName), 4u + 244 * 2);

    SaveReactions(frame.Library, frame.ReactWindow->Editor.Reactions, nullptr);
    EXPECT_EQ(hooks.Messages().size(), 3u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 3);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(Frame, SwitchesModesAndRemindsToRestartEveryTime) {
    TWorkingFolder folder;
    WriteLibrary(1);
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    for (int round = 0; round < 2; ++round) {
        frame.Command(CM_EDITREACTIONS);
        EXPECT_THAT(BarTexts(frame),
                    ElementsAre("&Kem Tutor", "&Edit", "&Start Reactions", "&Display", "&Help"));
        EXPECT_TRUE(frame.ReactWindow->isVisibleTo(&frame));
        EXPECT_FALSE(frame.QuizWindow->isVisibleTo(&frame));
        hooks.ExpectMessage(IDOK);
        frame.Command(CM_STARTREACTIONS);
        EXPECT_THAT(BarTexts(frame), ElementsAre("&Kem Tutor", "&Edit Reactions", "&Help"));
        EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
    }
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[1].Text,
              "For your changes to the reaction list to take effect you must exit the "
              "program and then restart it.");
    EXPECT_EQ(hooks.Messages()[1].Caption, "Information");
    EXPECT_EQ(hooks.Messages()[1].Icon, MB_ICONINFORMATION);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(Frame, MenuCommandsAreOfferedToTheCurrentClientThenTheFrame) {
    TWorkingFolder folder;
    WriteLibrary(1);
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // In quiz mode F3 starts a quiz, and the editing keys belong to nobody.
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select Reaction Types");
        platform::Click(d, IDCANCEL);
    });
    QTest::keyClick(&frame, Qt::Key_F3);
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_F4, Qt::Key_Delete})
        QTest::keyClick(&frame, key);
    frame.menuBar()->actions()[1]->trigger();
    EXPECT_TRUE(frame.ReactWindow->isVisibleTo(&frame));
    // In edit mode F3 belongs to nobody: no dialog opens.
    QTest::keyClick(&frame, Qt::Key_F3);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_TRUE(hooks.Messages().empty());
}

// The command ids on the bar and in its pop-ups.
std::set<int> MenuCommands(const QMenuBar& bar) {
    std::set<int> commands;
    for (const QAction* action : bar.findChildren<QAction*>())
        if (!action->menu() && !action->isSeparator())
            commands.insert(action->data().toInt());
    return commands;
}

// Each command on a mode's bar has a handler in that mode, and a shortcut whose command the bar
// does not offer belongs to nobody there. Whatever a command opens is cancelled.
TEST(Frame, EveryCommandOnAModesMenuReachesAHandlerInThatMode) {
    TWorkingFolder folder;
    WriteLibrary(1); // so that Change and Delete are enabled
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    const struct {
        const char* Name;
        QWidget* Client;
        int Leave;
    } modes[] = {{"quiz", frame.QuizWindow, CM_EDITREACTIONS},
                 {"edit", frame.ReactWindow, CM_STARTREACTIONS}};
    std::set<int> everyCommand;
    for (const auto& mode : modes) {
        ASSERT_TRUE(mode.Client->isVisibleTo(&frame)) << mode.Name;
        const std::set<int> commands = MenuCommands(*frame.menuBar());
        ASSERT_TRUE(commands.contains(mode.Leave)) << mode.Name;
        everyCommand.insert(commands.begin(), commands.end());
        for (int command : commands)
            if (command != mode.Leave) {
                EXPECT_TRUE(frame.Command(command)) << mode.Name << " " << command;
                (void)hooks.Problems(); // the dialogs it opened, cancelled
            }
        for (const TAccelerator& accelerator : Accelerators)
            if (!commands.contains(accelerator.Command)) {
                EXPECT_FALSE(frame.Command(accelerator.Command)) << mode.Name << " " << accelerator.Command;
            }
        EXPECT_TRUE(frame.Command(mode.Leave)) << mode.Name;
        (void)hooks.Problems();
    }
    EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
    for (const TAccelerator& accelerator : Accelerators)
        EXPECT_TRUE(everyCommand.contains(accelerator.Command))
            << "a shortcut of no menu: " << accelerator.Command;
    frame.CanClose();
}

TEST(Frame, ClosingTheFrameClosesTheHelpItOpened) {
    TWorkingFolder folder;
    WriteLibrary(1);
    std::ofstream("kemtutor.html") << "<html><body><h1>Kem Tutor Help</h1></body></html>";
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    EXPECT_FALSE(frame.HelpIndexOpen);
    frame.Command(CM_HELPINDEX);
    frame.Command(CM_USINGHELP);
    EXPECT_TRUE(frame.HelpIndexOpen);
    EXPECT_TRUE(frame.UsingHelpOpen);
    auto openViewers = [] {
        int n = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            n += widget->isVisible() && qobject_cast<platform::THelpViewer*>(widget) != nullptr;
        return n;
    };
    EXPECT_EQ(openViewers(), 2);
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(openViewers(), 0);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(Frame, F1OpensTheHelpIndexInEitherMode) {
    TWorkingFolder folder;
    WriteLibrary(1);
    std::ofstream("kemtutor.html") << "<html><body><h1>Kem Tutor Help</h1></body></html>";
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_F1);
    EXPECT_TRUE(frame.HelpIndexOpen);
    auto* viewer = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<platform::THelpViewer*>(widget); help && help->isVisible())
                return help;
        return static_cast<platform::THelpViewer*>(nullptr);
    }();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->FileName(), "kemtutor.hlp");
    EXPECT_TRUE(frame.close());
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(Frame, AFailedSaveSaysWhyAndKeepsNothingHalfWritten) {
    TWorkingFolder folder;
    std::filesystem::create_directory(ReactionFileName); // a file that cannot be replaced
    TTestHooks hooks;
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Question", rtRedox));
    hooks.ExpectMessage(IDOK);
    TLibraryFile file;
    SaveReactions(file, list, nullptr);
    ASSERT_EQ(hooks.Messages().size(), 1u);
    // Its reason first, and no other.
    EXPECT_EQ(hooks.Messages()[0].Text, "kemtutor.rxn is not a regular file\n\nThe file was not changed.");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(hooks.Messages()[0].Icon, MB_ICONEXCLAMATION);
    EXPECT_TRUE(std::filesystem::is_directory(ReactionFileName));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
