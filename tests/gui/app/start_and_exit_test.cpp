// The program's start-up and its end: the title picture before the frame, and Exit, from the menu
// or Alt+X, closing the frame and so ending the event loop the program runs in.

#include "app/frame.h"
#include "app/my_app.h"
#include "library/gui/load_reactions.h"
#include "library/reaction_file.h"
#include "no_screen.h"
#include "platform/help_viewer.h"
#include "platform/test_hooks.h"
#include "platform/title_picture.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QApplication>
#include <QElapsedTimer>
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

platform::TTitlePicture* ShownTitlePicture() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picture = qobject_cast<platform::TTitlePicture*>(widget); picture && picture->isVisible())
            return picture;
    return nullptr;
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

// The picture stays for its time while the event loop turns (a timer of no delay fires under it),
// then the frame is built and shown in its place; a picture the desktop closes early keeps the
// frame from coming no sooner and does not end the program.
TEST(StartUp, ShowsTheTitlePictureForItsTimeWhileTheLoopTurnsThenTheFrameInItsPlace) {
    using std::chrono::milliseconds;
    constexpr milliseconds pictureTime(300);
    for (const bool closedEarly : {false, true}) {
        TWorkingFolder folder;
        WriteLibrary();
        TTestHooks hooks;
        std::unique_ptr<TFrame> frame;
        QElapsedTimer sinceShown;
        qint64 openedAfter = -1;
        bool turnedUnderThePicture = false;
        bool shownAtOpening = false;
        const int exit = RunUntilExit([&] {
            sinceShown.start();
            OpenMainWindow(pictureTime, [&](std::unique_ptr<TFrame> opened) {
                openedAfter = sinceShown.elapsed();
                frame = std::move(opened);
                QCoreApplication::exit(1);
            });
            shownAtOpening = ShownTitlePicture() != nullptr;
            QTimer::singleShot(0, [&] { turnedUnderThePicture = ShownTitlePicture() && !frame; });
            if (closedEarly)
                QTimer::singleShot(pictureTime / 3, [] { ShownTitlePicture()->close(); });
        });
        EXPECT_EQ(exit, 1) << closedEarly << ": the loop ran until the frame was open";
        EXPECT_TRUE(shownAtOpening);
        EXPECT_TRUE(turnedUnderThePicture) << closedEarly;
        EXPECT_GE(openedAfter, pictureTime.count()) << closedEarly;
        ASSERT_TRUE(frame) << closedEarly;
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->windowTitle(), "Writing Kem Tutor Equations");
        EXPECT_EQ(ShownTitlePicture(), nullptr);
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
}

TEST(StartUp, WithoutAScreenSaysWhyAndEnds) {
    const TCommandOutput run = RunWithoutScreen(KEM_TUTOR);
    EXPECT_EQ(run.Exit, 1) << run.Text;
    EXPECT_THAT(run.Text, HasSubstr("Kem Tutor cannot start: the desktop has no screen to show it on.\n"));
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
