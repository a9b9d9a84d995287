#include "printing/gui/heading_dialog.h"

#include "platform/test_hooks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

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

// The box shows ten lines of 100 characters without wrapping one; OK gives back the teacher's own
// breaks only.
TEST_F(HeadingDialogTest, OnlyTheTeachersLineBreaksComeBack) {
    const QString title = "Chemistry 11 (Mme Belanger)";
    const QString full = "Name: " + QString(60, '_') + "  Date: " + QString(26, '_');
    EXPECT_EQ(Run([&](THeadingDialog& dialog, QPlainTextEdit& edit) {
                  edit.clear();
                  QTest::keyClicks(&edit, title);
                  QTest::keyClick(&edit, Qt::Key_Return);
                  QTest::keyClicks(&edit, full);
                  const QFontMetrics metrics(edit.font());
                  EXPECT_GE(edit.viewport()->height(), 10 * metrics.lineSpacing());
                  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
                      EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
                  platform::Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(Heading, (title + "\n" + full).toStdString());
}

// The room shown is that of the line the cursor is on, and a screen reader hears it with the box.
TEST_F(HeadingDialogTest, TheRoomLeftIsShownForTheCursorsLine) {
    Heading = "Quiz 3\nName: ____";
    Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
        auto* room = dialog.Control<QLabel>(THeadingDialog::RoomId);
        ASSERT_NE(room, nullptr);
        const auto expectRoom = [&](const char* text) {
            EXPECT_EQ(room->text(), text);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&edit)->text(QAccessible::Description), text);
        };
        expectRoom("Line 2: 90 characters left");
        QTest::keyClicks(&edit, "__");
        expectRoom("Line 2: 88 characters left");
        QTest::keyClick(&edit, Qt::Key_Up);
        expectRoom("Line 1: 94 characters left");
        QTest::keyClick(&edit, Qt::Key_Return);
        expectRoom("Line 2: 100 characters left");
        platform::Click(dialog, IDCANCEL);
    });
}

// Whatever is typed or pasted beyond ten lines of 100 characters is taken out, and no more; a
// heading given longer than that is cut to it.
TEST_F(HeadingDialogTest, TheBoxHoldsTenLinesOf100CharactersHoweverTheyComeIn) {
    Heading = std::string(150, 'a') + "\n" + std::string(11, '\n');
    Run([](THeadingDialog& dialog, QPlainTextEdit& edit) {
        const QString ten = QString(100, 'a') + QString(9, '\n');
        EXPECT_EQ(edit.toPlainText(), ten);
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(edit.toPlainText(), ten);
        edit.moveCursor(QTextCursor::Start);
        QTest::keyClicks(&edit, "b");
        EXPECT_EQ(edit.toPlainText(), ten);

        edit.selectAll();
        QApplication::clipboard()->setText(QString(200, 'c'));
        edit.paste();
        EXPECT_EQ(edit.toPlainText(), QString(100, 'c'));
        // A break put into a full line splits it, and the rest fits again.
        edit.moveCursor(QTextCursor::Start);
        QApplication::clipboard()->setText("Quiz\n");
        edit.paste();
        EXPECT_EQ(edit.toPlainText(), "Quiz\n" + QString(100, 'c'));

        // Joining two lines is as far as the joined line fits.
        edit.setPlainText(QString(60, 'd') + "\n" + QString(40, 'e') + "\n" + QString(41, 'f'));
        edit.moveCursor(QTextCursor::Start);
        edit.moveCursor(QTextCursor::EndOfLine);
        QTest::keyClick(&edit, Qt::Key_Delete);
        edit.moveCursor(QTextCursor::EndOfLine);
        QTest::keyClick(&edit, Qt::Key_Delete);
        EXPECT_EQ(edit.toPlainText(), QString(60, 'd') + QString(40, 'e') + "\n" + QString(41, 'f'));
        edit.moveCursor(QTextCursor::End);
        edit.moveCursor(QTextCursor::StartOfLine);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        EXPECT_EQ(edit.toPlainText(), QString(60, 'd') + QString(40, 'e') + "\n" + QString(41, 'f'));
        edit.selectAll();
        QTest::keyClicks(&edit, "g");
        EXPECT_EQ(edit.toPlainText(), "g");

        edit.clear();
        QApplication::clipboard()->setText(QString("Name\r\n").repeated(30));
        edit.paste();
        EXPECT_EQ(edit.toPlainText(), QString("Name\n").repeated(9) + "Name");
        platform::Click(dialog, IDCANCEL);
    });
}

// Enter, on the keypad or with Shift too, starts a new line; Ctrl+Enter presses OK.
TEST_F(HeadingDialogTest, EnterStartsANewLineAndCtrlEnterPressesOk) {
    Heading = "Name";
    EXPECT_EQ(Run([](THeadingDialog&, QPlainTextEdit& edit) {
                  QTest::keyClick(&edit, Qt::Key_Return);
                  QTest::keyClicks(&edit, "Date");
                  QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
                  QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
                  QTest::keyClicks(&edit, "Class");
                  QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
              }),
              IDOK);
    EXPECT_EQ(Heading, "Name\nDate\n\nClass");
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
