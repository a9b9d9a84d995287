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

#include <set>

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

TEST_F(MenusTest, ABarHoldsItsTablesItemsInOrderWithTheirCommands) {
    const TMenu menu = {
        {TMenuItemKind::Popup,
         "&File",
         0,
         {{TMenuItemKind::Command, "&Open...F3", 7, {}}, {}, {TMenuItemKind::Command, "E&xit", 9, {}}}},
        {TMenuItemKind::Command, "&Go", 8, {}},
    };
    const std::unique_ptr<QMenuBar> bar = BuildMenuBar(menu, Record);
    EXPECT_EQ(Outline(*bar), "&File{&Open...F3=7 - E&xit=9} &Go=8");
    for (const QAction* action : bar->findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << "the key in \"...F3\" is only text";
}

// "&Start...F3" tells the student to press F3: the key an item names is its command's shortcut.
TEST_F(MenusTest, AnItemNamingAKeyNamesItsCommandsShortcut) {
    int named = 0;
    for (const TMenu* menu : {&QuizMenu, &EditMenu}) {
        const std::unique_ptr<QMenuBar> bar = BuildMenuBar(*menu, Record);
        for (const QAction* action : bar->findChildren<QAction*>()) {
            const QString text = action->text();
            const qsizetype dots = text.indexOf("...");
            // An item ending in "..." names no key: it opens a dialog.
            if (action->menu() || dots < 0 || dots + 3 == text.size())
                continue;
            const std::string key =
                QKeySequence(text.mid(dots + 3).replace('-', '+')).toString().toStdString();
            std::vector<std::string> shortcuts;
            for (const TAccelerator& accelerator : Accelerators)
                if (accelerator.Command == action->data().toInt())
                    shortcuts.push_back(KeySequence(accelerator).toString().toStdString());
            EXPECT_THAT(shortcuts, testing::Contains(key)) << text.toStdString();
            ++named;
        }
    }
    EXPECT_GT(named, 0);
}

// Alt and a letter opens one item of the bar, or of the pop-up that is open, never two. The one
// pair given the same letter, "&Print Quiz" and "Save Quiz as &PDF...", keep their texts: there P
// moves between the two and Enter chooses.
TEST_F(MenusTest, EachItemOfAMenuHasAnAltKeyOfItsOwn) {
    for (const TMenu* menu : {&QuizMenu, &EditMenu}) {
        const std::unique_ptr<QMenuBar> bar = BuildMenuBar(*menu, Record);
        std::vector<const QWidget*> menus = {bar.get()};
        for (const QMenu* popup : bar->findChildren<QMenu*>())
            menus.push_back(popup);
        for (const QWidget* owner : menus) {
            std::set<QChar> keys;
            for (const QAction* action : owner->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype amp = text.indexOf('&');
                ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
                if (text != "Save Quiz as &PDF...") {
                    EXPECT_TRUE(keys.insert(text[amp + 1].toLower()).second) << text.toStdString();
                }
            }
        }
    }
}

TEST_F(MenusTest, CommandsOnTheBarAndInPopupsReachTheHandler) {
    std::unique_ptr<QMenuBar> bar = BuildMenuBar(EditMenu, Record);
    bar->actions()[2]->trigger();
    bar->actions()[1]->menu()->actions()[2]->trigger();
    bar->actions()[0]->menu()->actions().last()->trigger();
    EXPECT_THAT(Commands, ElementsAre(CM_STARTREACTIONS, CM_DELETE, CM_EXIT));
}

TEST_F(MenusTest, ItemsAreNamedWithoutTheirMnemonic) {
    std::unique_ptr<QMenuBar> bar = BuildMenuBar(QuizMenu, Record);
    QMenu* popup = bar->actions()[0]->menu();
    EXPECT_EQ(popup->accessibleName(), "Kem Tutor");
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(popup);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->child(0)->text(QAccessible::Name), "Start...F3");
    EXPECT_EQ(items->child(1)->text(QAccessible::Name), "Practice...");
    EXPECT_EQ(items->child(3)->text(QAccessible::Name), "Exit");
}

TEST_F(MenusTest, EachShortcutIsAKeyOfItsOwnAndReachesItsCommand) {
    std::set<QString> keys;
    std::vector<int> commands;
    for (const TAccelerator& accelerator : Accelerators) {
        const QKeySequence key = KeySequence(accelerator);
        EXPECT_FALSE(key.isEmpty()) << accelerator.Command;
        EXPECT_TRUE(keys.insert(key.toString()).second) << key.toString().toStdString();
        commands.push_back(accelerator.Command);
    }

    QWidget window;
    InstallAccelerators(window, Accelerators, Record);
    for (const TAccelerator& accelerator : Accelerators)
        for (QShortcut* shortcut : window.findChildren<QShortcut*>())
            if (shortcut->key() == KeySequence(accelerator))
                emit shortcut->activated();
    EXPECT_EQ(Commands, commands);
}

} // namespace
