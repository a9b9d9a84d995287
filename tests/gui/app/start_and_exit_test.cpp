// The program's start-up and its end: the title picture before the frame, and Exit, from the menu
// or Alt+X, closing the frame and so ending the event loop the program runs in.

#include "app/frame.h"
#include "app/my_app.h"
#include "library/gui/load_reactions.h"
#include "library/reaction_file.h"
#include "no_screen.h"
#include "platform/help_viewer.h"
#include "platform/test_hooks.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using platform::TTestHooks;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

void WriteLibrary() {
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Question", rtPrecipitation));
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
}

bool TitlePictureShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<platform::TTitlePicture*>(widget))
            return true;
    return false;
}

TEST(StartUp, ShowsTheTitlePictureForThreeSecondsThenTheFrameInItsPlace) {
    TWorkingFolder folder;
    WriteLibrary();
    TTestHooks hooks;
    double now = 100.5;
    bool shownDuringWait = false;
    bool frameDuringWait = false;
    platform::TWholeSecondClock clock{[&] { return std::time_t(now); },
                                      [&](std::chrono::system_clock::time_point until) {
                                          shownDuringWait = TitlePictureShown();
                                          for (QWidget* widget : QApplication::topLevelWidgets())
                                              frameDuringWait |= qobject_cast<TFrame*>(widget) != nullptr;
                                          now =
                                              std::chrono::duration<double>(until.time_since_epoch()).count();
                                      }};
    std::unique_ptr<TFrame> frame = OpenMainWindow(clock);
    EXPECT_TRUE(shownDuringWait);
    EXPECT_FALSE(frameDuringWait) << "the frame is built after the wait";
    EXPECT_GE(now, 103.0);
    EXPECT_FALSE(TitlePictureShown());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Writing Kem Tutor Equations");
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(StartUp, WithoutAScreenSaysWhyAndEnds) {
    const TCommandOutput run = RunWithoutScreen(KEM_TUTOR);
    EXPECT_EQ(run.Exit, 1) << run.Text;
    EXPECT_THAT(run.Text, HasSubstr("Kem Tutor cannot start: the desktop has no screen to show it on.\n"));
}

// Runs the event loop as the program does and does what the user does in it; the loop's exit code,
// or -1 when the step did not end it within the time given.
int RunUntilExit(const std::function<void()>& step, int milliseconds = 5000) {
    QTimer act;
    act.setSingleShot(true);
    QObject::connect(&act, &QTimer::timeout, step);
    act.start(0);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    giveUp.start(milliseconds);
    return QCoreApplication::exec();
}

QAction* MenuCommand(TFrame& frame, const QString& text) {
    for (QAction* popup : frame.menuBar()->actions())
        if (popup->menu())
            for (QAction* action : popup->menu()->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

int OpenHelpViewers() {
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        n += widget->isVisible() && qobject_cast<platform::THelpViewer*>(widget) != nullptr;
    return n;
}

// Exit closes the frame as its close box does: the close check closes the help the frame opened,
// and the event loop ends with 0.
TEST(Exit, TheMenuCommandAndAltXCloseTheFrameThroughItsCloseCheckInEitherMode) {
    TWorkingFolder folder;
    WriteLibrary();
    std::ofstream("kemtutor.html") << "<html><body><h1>Kem Tutor Help</h1></body></html>";
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    const auto altX = [&frame] { QTest::keyClick(&frame, Qt::Key_X, Qt::AltModifier); };
    const struct {
        const char* Way;
        bool EditMode;
        std::function<void()> Exit;
    } ways[] = {
        {"quiz menu", false, [&frame] { MenuCommand(frame, "E&xit")->trigger(); }},
        {"quiz Alt+X", false, altX},
        {"edit menu", true, [&frame] { MenuCommand(frame, "E&xit...Alt-X")->trigger(); }},
        {"edit Alt+X", true, altX},
    };
    bool editMode = false;
    for (const auto& way : ways) {
        if (way.EditMode && !editMode) {
            frame.CmEditReactions();
            editMode = true;
        }
        frame.show();
        QApplication::setActiveWindow(&frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame)) << way.Way;
        frame.CmHelpIndex();
        ASSERT_EQ(OpenHelpViewers(), 1) << way.Way;
        EXPECT_EQ(RunUntilExit(way.Exit), 0) << way.Way;
        EXPECT_FALSE(frame.isVisible()) << way.Way;
        EXPECT_EQ(OpenHelpViewers(), 0) << way.Way;
    }
    // Without a command the loop runs on: the check above is not passed by accident.
    frame.show();
    EXPECT_EQ(RunUntilExit([] {}, 100), -1);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
