#include "app/frame.h"

#include "editor/gui/react_window.h"
#include "library/gui/load_reactions.h"
#include "library/gui/type_dialog.h"
#include "library/reaction_file.h"
#include "platform/test_hooks.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::IsEmpty;

namespace {

QAction* MenuAction(TFrame& frame, int command) {
    QList<QAction*> actions = frame.menuBar()->actions();
    while (!actions.empty()) {
        QAction* action = actions.takeFirst();
        if (action->menu())
            actions.append(action->menu()->actions());
        else if (action->data().toInt() == command)
            return action;
    }
    return nullptr;
}

TEST(EditMode, WithATypeHiddenAddChangeAndDeleteAreDisabledInTheMenuAndOnTheirKeys) {
    TWorkingFolder folder;
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Question", rtRedox));
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.Command(CM_EDITREACTIONS);
    for (int command : {CM_ADD, CM_CHANGE, CM_DELETE, CM_ADDGENERATED})
        EXPECT_TRUE(MenuAction(frame, command)->isEnabled());
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select Reaction Types");
        for (int type = 0; type < ReactionTypeCount; ++type)
            ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(type))->setChecked(false);
        Click(d, IDOK); // no type ticked
    });
    frame.Command(CM_DISPLAY);
    EXPECT_TRUE(frame.ReactWindow->Editor.ListedReactions.empty());
    for (int command : {CM_ADD, CM_CHANGE, CM_DELETE, CM_ADDGENERATED})
        EXPECT_FALSE(MenuAction(frame, command)->isEnabled()) << command;
    // Their keys open nothing.
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_F4, Qt::Key_Delete})
        QTest::keyClick(&frame, key);
    frame.Command(CM_ADD);
    EXPECT_THAT(hooks.Problems(), IsEmpty());

    hooks.ExpectDialog([](QDialog& d) {
        for (int type = 0; type < ReactionTypeCount; ++type)
            ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(type))->setChecked(true);
        Click(d, IDOK);
    });
    frame.Command(CM_DISPLAY);
    EXPECT_TRUE(MenuAction(frame, CM_DELETE)->isEnabled());
    hooks.ExpectDialog([](QDialog& d) { Click(d, IDCANCEL); });
    QTest::keyClick(&frame, Qt::Key_Delete);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
