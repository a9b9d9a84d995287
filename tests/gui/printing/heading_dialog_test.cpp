#include "printing/gui/heading_dialog.h"

#include "platform/test_hooks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::IsEmpty;

namespace {

class HeadingDialogTest : public testing::Test {
protected:
    // Runs the dialog on Heading; act plays the user on its box and ends it.
    int Run(const std::function<void(THeadingDialog&, QPlainTextEdit&)>& act) {
        THeadingDialog dialog(nullptr, &Heading);
        Hooks.ExpectDialog(
            [&](QDialog&) { act(dialog, *dialog.Control<QPlainTextEdit>(THeadingDialog::EditId)); });
        const int result = dialog.Execute();
        EXPECT_THAT(Hooks.Problems(), IsEmpty());
        return result;
    }

    platform::TTestHooks Hooks;
    std::string Heading;
};

TEST_F(HeadingDialogTest, OkGivesBackAnUnchangedHeading) {
    Heading = "Name";
    EXPECT_EQ(Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
                  EXPECT_EQ(edit.toPlainText(), "Name");
                  EXPECT_EQ(dialog.focusWidget(), &edit);
                  platform::Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(Heading, "Name");
}

TEST_F(HeadingDialogTest, CancelLeavesTheHeadingAsItWas) {
    Heading = "Name: ____";
    EXPECT_EQ(Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
                  QTest::keyClicks(&edit, " Date: ____");
                  platform::Click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Heading, "Name: ____");
}

// The box is 60 characters of a fixed-pitch font wide; OK writes a line break where it wrapped,
// at the last space that fits or, in a word longer than the line, after its 60th character.
TEST_F(HeadingDialogTest, LinesTheBoxWrapsComeBackWithABreakWhereTheyWrapped) {
    const std::string name = "Name: " + std::string(40, '_') + "  Date: "; // 56 characters
    struct TCase {
        std::string Typed;
        std::string Heading;
    } cases[] = {
        {name + std::string(10, '_'), name + "\n" + std::string(10, '_')},
        {std::string(70, 'x'), std::string(60, 'x') + "\n" + std::string(10, 'x')},
        {std::string(60, '-'), std::string(60, '-')},
    };
    for (const TCase& c : cases) {
        Run([&](THeadingDialog& dialog, QPlainTextEdit& edit) {
            const QFontMetrics metrics(edit.font());
            EXPECT_EQ(metrics.horizontalAdvance(QString(60, 'i')),
                      metrics.horizontalAdvance(QString(60, 'M')));
            EXPECT_GE(edit.viewport()->width(), metrics.horizontalAdvance(QString(60, 'M')));
            QTest::keyClicks(&edit, QString::fromStdString(c.Typed));
            platform::Click(dialog, IDOK);
        });
        EXPECT_EQ(Heading, c.Heading);
        Heading.clear();
    }
}

// The heading holds 120 characters, a break where the box wraps a line counted as OK writes it:
// the box takes no more than OK gives back, and says how much room is left.
TEST_F(HeadingDialogTest, WrapBreaksCountTowardsTheHeadingsLength) {
    Heading = std::string(100, 'a');
    Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
        auto* room = dialog.Control<QLabel>(THeadingDialog::RoomId);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->text(), "19 of 120 characters left");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&edit)->text(QAccessible::Description),
                  "19 of 120 characters left");
        QTest::keyClicks(&edit, QString(5, 'b'));
        EXPECT_EQ(room->text(), "14 of 120 characters left");
        QTest::keyClicks(&edit, QString(15, 'b'));
        EXPECT_EQ(edit.toPlainText().size(), 119);
        EXPECT_EQ(room->text(), "0 of 120 characters left");
        platform::Click(dialog, IDOK);
    });
    EXPECT_EQ(Heading, std::string(60, 'a') + "\n" + std::string(40, 'a') + std::string(19, 'b'));
}

TEST_F(HeadingDialogTest, TheBoxHoldsAt120CharactersHoweverTheyComeIn) {
    Heading = std::string(100, 'a');
    Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
        QTest::keyClicks(&edit, QString(30, 'b'));
        EXPECT_EQ(edit.toPlainText(), QString(100, 'a') + QString(19, 'b'));
        edit.selectAll();
        QApplication::clipboard()->setText(QString(200, 'c'));
        edit.paste();
        EXPECT_EQ(edit.toPlainText(), QString(119, 'c')); // 60, a wrap, 59
        edit.moveCursor(QTextCursor::Start);
        QTest::keyClicks(&edit, "d");
        EXPECT_EQ(edit.toPlainText(), QString(119, 'c'));
        // Line breaks of the teacher's own count once each.
        edit.clear();
        QApplication::clipboard()->setText(QString("Name\n").repeated(30));
        edit.paste();
        EXPECT_EQ(edit.toPlainText(), QString("Name\n").repeated(24));
        platform::Click(dialog, IDCANCEL);
    });
}

TEST_F(HeadingDialogTest, EnterPressesOkAndCtrlEnterStartsANewLine) {
    Heading = "Name";
    EXPECT_EQ(Run([](THeadingDialog&, QPlainTextEdit& edit) {
                  QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
                  QTest::keyClicks(&edit, "Date");
                  QTest::keyClick(&edit, Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(Heading, "Name\nDate");
}

TEST_F(HeadingDialogTest, EveryControlIsNamedForAScreenReader) {
    Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Quiz Heading");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&edit)->text(QAccessible::Name), "Quiz heading");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.Control(IDOK))->text(QAccessible::Name), "OK");
        bool found = false;
        for (QObject* child : dialog.children())
            if (auto* label = qobject_cast<QWidget*>(child); label && label->inherits("QLabel"))
                found = found || QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name) ==
                                     "Change the quiz heading above as needed.";
        EXPECT_TRUE(found);
        platform::Click(dialog, IDCANCEL);
    });
}

} // namespace
