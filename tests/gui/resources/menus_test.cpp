#include "platform/menus.h"
#include "resources/accelerators.h"
#include "resources/commands.h"
#include "resources/menus.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;
using testing::ElementsAre;

namespace {

// One line per action: "text=command" for a command, "text{...}" for a pop-up, "-" for a separator.
std::string Outline(const QWidget& owner) {
    std::string outline;
    for (const QAction* action : owner.actions()) {
        if (!outline.empty())
            outline += " ";
        if (action->isSeparator())
            outline += "-";
        else if (action->menu())
            outline += action->text().toStdString() + "{" + Outline(*action->menu()) + "}";
        else
            outline += action->text().toStdString() + "=" + std::to_string(action->data().toInt());
    }
    return outline;
}

class MenusTest : public testing::Test {
protected:
    std::vector<int> Commands;
    TCommandHandler Record = [this](int command) { Commands.push_back(command); };
};

TEST_F(MenusTest, BarsHoldTheItemsAsStoredWithTheirCommands) {
    EXPECT_EQ(Outline(*BuildMenuBar(QuizMenu, Record)),
              "&Kem Tutor{&Start...F3=301 - E&xit=24340} &Edit Reactions=401 "
              "&Help{&Help Index=901 &Using Help=902}");
    EXPECT_EQ(Outline(*BuildMenuBar(EditMenu, Record)),
              "&Kem Tutor{&Print Quiz=155 - E&xit...Alt-X=24340} "
              "&Edit{&Add...Insert=201 &Change...F4=202 &Delete...Delete=203} "
              "&Start Reactions=501 &Display=502 &Help{Help &Index=901 &Using Help=902}");
    const std::unique_ptr<QMenuBar> bar = BuildMenuBar(QuizMenu, Record);
    for (const QAction* action : bar->findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << "the key in \"...F3\" is only text";
}

TEST_F(MenusTest, CommandsOnTheBarAndInPopupsReachTheHandler) {
    std::unique_ptr<QMenuBar> bar = BuildMenuBar(EditMenu, Record);
    bar->actions()[2]->trigger();
    bar->actions()[1]->menu()->actions()[2]->trigger();
    bar->actions()[0]->menu()->actions()[2]->trigger();
    EXPECT_THAT(Commands, ElementsAre(CM_STARTREACTIONS, CM_DELETE, CM_EXIT));
}

TEST_F(MenusTest, ItemsAreNamedWithoutTheirMnemonic) {
    std::unique_ptr<QMenuBar> bar = BuildMenuBar(QuizMenu, Record);
    QMenu* popup = bar->actions()[0]->menu();
    EXPECT_EQ(popup->accessibleName(), "Kem Tutor");
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(popup);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->child(0)->text(QAccessible::Name), "Start...F3");
    EXPECT_EQ(items->child(2)->text(QAccessible::Name), "Exit");
}

TEST_F(MenusTest, AcceleratorsAreTheTablesKeys) {
    std::vector<QKeySequence> keys;
    for (const TAccelerator& accelerator : Accelerators)
        keys.push_back(KeySequence(accelerator));
    EXPECT_THAT(keys, ElementsAre(QKeySequence("Alt+X"), QKeySequence(Qt::Key_F3),
                                  QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_F4),
                                  QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_F1)));

    QWidget window;
    InstallAccelerators(window, Accelerators, Record);
    const QList<QShortcut*> shortcuts = window.findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 6);
    for (QShortcut* shortcut : shortcuts)
        if (shortcut->key() == QKeySequence(Qt::Key_F4))
            emit shortcut->activated();
    EXPECT_THAT(Commands, ElementsAre(CM_CHANGE));
}

} // namespace
