#include "platform/message_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(MessageBox, ShowsMarkupInItsTextAsItStands) {
    const QString text = "Cannot save kemtutor.rxn: <b>disk</b> full & <i>read-only</i>";
    const auto box = MakeMessageBox(nullptr, text, "Warning", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 4);
    box->close();

    owner.setGeometry(40, 30, 300, 200);
    owner.show();
    const auto over = MakeMessageBox(&owner, "Saved.", "Information", MB_OK);
    EXPECT_EQ(over->parentWidget(), &owner) << "over a shown owner the box stays with it";
}

} // namespace
