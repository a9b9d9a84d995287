// The program's start-up and its end: the title picture before the frame, and Exit, from the menu
// or Alt+X, ending the event loop the program runs in.

#include "app/frame.h"
#include "app/my_app.h"
#include "library/gui/load_reactions.h"
#include "library/reaction_file.h"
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

using platform::TTestHooks;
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

TEST(Exit, TheMenuCommandAndAltXEndTheProgramInEitherMode) {
    TWorkingFolder folder;
    WriteLibrary();
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    QAction* quizExit = MenuCommand(frame, "E&xit");
    ASSERT_NE(quizExit, nullptr);
    EXPECT_EQ(RunUntilExit([quizExit] { quizExit->trigger(); }), 0);
    EXPECT_EQ(RunUntilExit([&frame] { QTest::keyClick(&frame, Qt::Key_X, Qt::AltModifier); }), 0);

    frame.CmEditReactions();
    QAction* editExit = MenuCommand(frame, "E&xit...Alt-X");
    ASSERT_NE(editExit, nullptr);
    EXPECT_EQ(RunUntilExit([editExit] { editExit->trigger(); }), 0);
    EXPECT_EQ(RunUntilExit([&frame] { QTest::keyClick(&frame, Qt::Key_X, Qt::AltModifier); }), 0);
    // Without a command the loop runs on: the check above is not passed by accident.
    EXPECT_EQ(RunUntilExit([] {}, 100), -1);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
