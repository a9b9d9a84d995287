/*
 * Tests message boxes at two levels. MakeMessageBox builds a box without running it, so its text,
 * place and buttons can be inspected directly. platform::MessageBox runs one modally and blocks
 * until it is answered, so the last test queues the user's act before the call. The flags select
 * the buttons, the default and the icon, and the result is the id of the button chosen.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(MessageBox, ShowsMarkupInItsTextAsItStands) {
    const QString text = "Cannot save kemtutor.rxn: <b>disk</b> full & <i>read-only</i>";
    const auto box = MakeMessageBox(nullptr, text, "Warning", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // qt_msgbox_label is the name Qt gives its inner label. With automatic format detection the
    // tags would be taken as formatting and vanish from the text shown.
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(box->windowTitle(), "Warning");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
}

TEST(MessageBox, IsCentredOnTheScreenWhileItsOwnerIsNotShown) {
    QWidget owner;
    owner.setGeometry(0, 0, 120, 90); // where a frame not yet shown may stand
    const auto box = MakeMessageBox(&owner, "Cannot open kemtutor.rxn", "Information", MB_OK);
    box->show();
    // The frame's place is settled only once the window is on screen; the 4 pixels below leave
    // room for small shifts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 4);
    box->close();

    owner.setGeometry(40, 30, 300, 200);
    owner.show();
    const auto over = MakeMessageBox(&owner, "Saved.", "Information", MB_OK);
    EXPECT_EQ(over->parentWidget(), &owner) << "over a shown owner the box stays with it";
}

TEST(MessageBox, OffersItsButtonsInOrderWithTheDefaultAsked) {
    struct TCase {
        unsigned Flags;
        QStringList Texts; // as Qt labels them
        QString Default;
    } cases[] = {
        {MB_OK, {"OK"}, "OK"},
        {MB_YESNO, {"&Yes", "&No"}, "&Yes"},
        {MB_YESNO | MB_DEFBUTTON2, {"&Yes", "&No"}, "&No"},
        {MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, "&Yes"},
        {MB_RELOADOVERWRITECANCEL, {"&Reload", "&Overwrite", "Cancel"}, "&Reload"},
    };
    for (const TCase& c : cases) {
        const auto box = MakeMessageBox(nullptr, "Text", "Caption", c.Flags);
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        // Equal counts, with each expected label found, leave no room for an extra button.
        EXPECT_EQ(texts.size(), c.Texts.size()) << c.Flags;
        for (const QString& text : c.Texts)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.Default) << c.Flags;
    }
}

// The box as the user ends it: a button, or Escape.
TEST(MessageBox, GivesTheAnswerOfTheButtonChosen) {
    const auto answer = [](unsigned flags, const std::function<void(QMessageBox&)>& act,
                           const QStringList& more = {}) {
        // The timer fires in the event loop that MessageBox itself runs, when the box is already
        // the active modal widget. The act must end the box, or the call never returns.
        QTimer::singleShot(0, [act] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                act(*box);
        });
        return platform::MessageBox(nullptr, "Text", "Caption", flags, more);
    };
    const auto press = [](const QString& text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == text)
                    button->click();
        };
    };
    const auto escape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    EXPECT_EQ(answer(MB_RELOADOVERWRITECANCEL, press("&Overwrite")), IDOVERWRITE);
    EXPECT_EQ(answer(MB_RELOADOVERWRITECANCEL, press("&Reload")), IDRELOAD);
    EXPECT_EQ(answer(MB_RELOADOVERWRITECANCEL, escape), IDCANCEL);
    EXPECT_EQ(answer(MB_YESNO | MB_DEFBUTTON2, press("&Yes")), IDYES);
    // Escape gives Cancel where there is one, No for a Yes/No box, and OK when that is the sole
    // standard button.
    EXPECT_EQ(answer(MB_YESNO | MB_DEFBUTTON2, escape), IDNO);
    EXPECT_EQ(answer(MB_OK, escape), IDOK);
    // Buttons of the box's own after the standard ones.
    EXPECT_EQ(answer(MB_OK, press("&Steps"), {"&Steps", "&More"}), IDMORE);
    // Extra buttons answer IDMORE plus their index in the list: "&Steps" is 0 and "&More" is 1.
    // They leave Escape's answer at IDOK.
    EXPECT_EQ(answer(MB_OK, press("&More"), {"&Steps", "&More"}), IDMORE + 1);
    EXPECT_EQ(answer(MB_OK, escape, {"&Steps"}), IDOK);
}

} // namespace
