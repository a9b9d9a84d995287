/*
 * Runs the template-driven dialog class against one shared template and checks placement, texts,
 * accessible names, glyphs, key handling and result codes. Tests that only look at controls build
 * a dialog and inspect it. Tests that run one modally queue a step with ExpectDialog first and
 * then call Execute, which opens the dialog, lets the step click, type or close, and returns the
 * code the dialog ended with. A step therefore has to end the dialog, and Problems() tells
 * afterwards whether the script and the dialogs matched.
 */
#include "platform/dialog.h"
#include "platform/test_hooks.h"
#include "resources/gui/resource_files.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;
using testing::IsEmpty;

namespace {

constexpr int PrecipitationId = 101;
constexpr int AcidBaseId = 102;
constexpr int GroupId = 106;
constexpr int NumberId = 107;
constexpr int RedoxId = 108;
constexpr int ChargeListId = 109;
constexpr int HeadingId = 110;

// The four numbers of an entry are x, y, width and height in dialog units, so tests convert them
// with Units() before comparing pixels. A trailing string gives an accessible name to a control
// without a caption. The static text has id -1 and is reached with findChild, which works because
// it is the one label here; a second one would make that look-up ambiguous.
const TDialogTemplate TypeTemplate = {
    "Reaction Type",
    102,
    73,
    207,
    147,
    "MS Sans Serif",
    8,
    {
        {TControlKind::RadioButton, PrecipitationId, "&Precipitation", 73, 40, 60, 12},
        {TControlKind::RadioButton, AcidBaseId, "&Acid/Base", 73, 55, 60, 12},
        {TControlKind::DefPushButton, IDOK, "OK", 10, 126, 50, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 147, 128, 50, 16},
        {TControlKind::GroupBox, GroupId, "Select Reaction Type", 57, 30, 95, 90},
        {TControlKind::Static, -1, "Enter the number below:", 160, 22, 45, 27},
        {TControlKind::Edit, NumberId, "", 170, 52, 18, 12, "Reaction number"},
        {TControlKind::CheckBox, RedoxId, "&Redox", 160, 70, 45, 12},
        {TControlKind::DropDownList, ChargeListId, "", 160, 90, 32, 60, "Charge"},
        {TControlKind::MultiLineEdit, HeadingId, "", 3, 2, 200, 20, "Heading"},
    }};

// Reaches the dialog's own binding and child-adding, as a subclass does.
class TProbeDialog : public TDialog {
public:
    TProbeDialog() : TDialog(nullptr, TypeTemplate) {}
    using TDialog::AddControl;
    using TDialog::Bind;
};

// Renders both sides of a comparison at the same requested size and in one pixel format, so icons
// held by different QIcon objects compare by their picture and not by identity.
QImage Pixels(const QIcon& icon) {
    return icon.pixmap(20, 20).toImage().convertToFormat(QImage::Format_ARGB32);
}

class DialogTest : public testing::Test {
protected:
    // gtest makes a new fixture object for each test, so this is built before the test body and
    // destroyed after the dialogs declared in the body.
    TTestHooks Hooks;
};

TEST_F(DialogTest, BuildsEachControlOfTheTemplateInDialogUnits) {
    TProbeDialog dialog;
    const TDialogUnits& units = dialog.Units();
    EXPECT_EQ(dialog.windowTitle(), "Reaction Type");
    EXPECT_EQ(dialog.size(), QSize(units.X(207), units.Y(147)));
    EXPECT_EQ(dialog.pos(), QPoint(units.X(102), units.Y(73)));

    struct TCase {
        int Id;
        const char* ClassName;
        QString Text;
        QString Name;
    };
    // Text keeps the "&" that marks the shortcut letter, while Name must have lost it. Text is
    // compared for buttons and the group box alone, so the other rows leave it empty.
    const TCase cases[] = {
        {PrecipitationId, "QRadioButton", "&Precipitation", "Precipitation"},
        {IDOK, "QPushButton", "OK", "OK"},
        {GroupId, "QGroupBox", "Select Reaction Type", "Select Reaction Type"},
        {NumberId, "QLineEdit", "", "Reaction number"},
        {RedoxId, "QCheckBox", "&Redox", "Redox"},
        {ChargeListId, "QComboBox", "", "Charge"},
        {HeadingId, "QPlainTextEdit", "", "Heading"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Id);
        QWidget* control = dialog.Control(c.Id);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->inherits(c.ClassName));
        EXPECT_EQ(control->parentWidget(), &dialog);
        EXPECT_EQ(control->accessibleName(), c.Name);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), c.Text);
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(box->title(), c.Text);
        }
    }
    EXPECT_EQ(dialog.Control(IDOK)->geometry(), units.Rect(10, 126, 50, 16));
    EXPECT_EQ(dialog.Control(NumberId)->geometry(), units.Rect(170, 52, 18, 12));
    EXPECT_TRUE(dialog.Control<QPushButton>(IDOK)->isDefault());
    EXPECT_FALSE(dialog.Control<QPushButton>(IDCANCEL)->isDefault());
    EXPECT_EQ(dialog.Control(999), nullptr);
    EXPECT_EQ(dialog.Control<QCheckBox>(PrecipitationId), nullptr) << "the typed look-up checks the kind";

    const QLabel* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Enter the number below:");
    // In the usual dialog units, four to an average character across and eight to a line down, 45
    // by 27 holds about 11 characters on 3 lines. The 23 characters of this text fit only when
    // wrapped.
    EXPECT_TRUE(label->wordWrap());
}

TEST_F(DialogTest, AStaticTextIsReadAsTheTextItShows) {
    TProbeDialog dialog;
    auto* label = dialog.findChild<QLabel*>();
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(readable, nullptr);
    EXPECT_EQ(readable->text(QAccessible::Name), "Enter the number below:");
    // The tags must come back as written, not stripped as markup. Reusing the same interface also
    // shows that the name follows the label's current text.
    label->setText("Enter <b>two</b> numbers:");
    EXPECT_EQ(readable->text(QAccessible::Name), "Enter <b>two</b> numbers:");
}

TEST_F(DialogTest, ADropDownListIsNamedByWhatItChoosesWithTheEntryAsItsValue) {
    TProbeDialog dialog;
    auto* list = dialog.Control<QComboBox>(ChargeListId);
    list->addItems({"1+", "0"});
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(readable->role(), QAccessible::ComboBox);
    EXPECT_EQ(readable->text(QAccessible::Name), "Charge");
    // No entry was selected by the test: Qt makes the first item added to an empty combo box the
    // current one.
    EXPECT_EQ(readable->text(QAccessible::Value), "1+");
    list->setCurrentIndex(1);
    EXPECT_EQ(readable->text(QAccessible::Value), "0");
    ASSERT_EQ(readable->childCount(), 1);
    EXPECT_EQ(readable->child(0)->object(), list->view());
}

// Qt can make a focused push button the default one, and Enter would then press Cancel again.
// Cancel is bound to a counter so that its click leaves the dialog open; a count of 1 with the
// result IDOK shows that Enter went to OK.
TEST_F(DialogTest, EnterPressesTheDefaultButtonAfterAClickOnAnother) {
    TProbeDialog dialog;
    int cancels = 0;
    dialog.Bind(IDCANCEL, [&] { ++cancels; });
    Hooks.ExpectDialog([&](QDialog& d) {
        auto* cancel = dialog.Control<QPushButton>(IDCANCEL);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancel->setFocus(); // as a click or Tab leaves it
        EXPECT_FALSE(cancel->isDefault());
        QTest::keyClick(cancel, Qt::Key_Return);
        EXPECT_TRUE(d.isHidden()) << "Enter pressed OK";
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(cancels, 1);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(DialogTest, GroupBoxLiesBehindTheControlsItSurrounds) {
    TProbeDialog dialog;
    dialog.show();
    // The radio button's centre, about (103, 46) in dialog units, is also inside the group box,
    // which spans 57 to 152 across and 30 to 120 down. The box comes later in the template, so
    // plain creation order would put it on top and childAt would return it. The dialog is shown
    // first because childAt looks at visible children.
    const QPoint inRadio = dialog.Control(PrecipitationId)->geometry().center();
    EXPECT_EQ(dialog.childAt(inRadio), dialog.Control(PrecipitationId));
}

TEST_F(DialogTest, DropDownListIsOneLineHighAndTakesNoTyping) {
    TProbeDialog dialog;
    auto* list = dialog.Control<QComboBox>(ChargeListId);
    EXPECT_FALSE(list->isEditable());
    // The template's height of 60 covers the opened list, as in a Windows dialog resource, so the
    // closed control has to be lower than that while its width is taken as given.
    EXPECT_LT(list->height(), dialog.Units().Y(60));
    EXPECT_EQ(list->width(), dialog.Units().X(32));
}

TEST_F(DialogTest, ButtonsOneAndTwoCarryTheGlyphs) {
    TProbeDialog dialog;
    const QImage check = Pixels(QIcon(PicturePath(TPicture::CheckGlyph)));
    const QImage cancel = Pixels(QIcon(PicturePath(TPicture::CancelGlyph)));
    // If both pictures came out equal, for example both empty because neither loaded, the
    // comparisons below could pass without telling the glyphs apart.
    ASSERT_NE(check, cancel);
    EXPECT_EQ(Pixels(dialog.Control<QPushButton>(IDOK)->icon()), check);
    EXPECT_EQ(Pixels(dialog.Control<QPushButton>(IDCANCEL)->icon()), cancel);
    EXPECT_TRUE(dialog.Control<QAbstractButton>(PrecipitationId)->icon().isNull());
}

TEST_F(DialogTest, ButtonsOneAndTwoEndTheDialogUnlessBoundOtherwise) {
    struct TCase {
        int Click;
        int Result;
    };
    for (const TCase c : {TCase{IDOK, IDOK}, TCase{IDCANCEL, IDCANCEL}}) {
        TProbeDialog dialog;
        Hooks.ExpectDialog([&](QDialog& d) { Click(d, c.Click); });
        EXPECT_EQ(dialog.Execute(), c.Result);
    }

    TProbeDialog dialog;
    int okClicks = 0;
    dialog.Bind(IDOK, [&] { ++okClicks; });
    // A check box can end the dialog too, and 7 is no button's id, so getting it back shows that
    // Execute returns whatever EndDialog was given.
    dialog.Bind(RedoxId, [&] { dialog.EndDialog(7); });
    Hooks.ExpectDialog([](QDialog& d) {
        Click(d, IDOK);
        EXPECT_TRUE(d.isVisible()) << "a bound OK no longer ends the dialog";
        Click(d, RedoxId);
    });
    EXPECT_EQ(dialog.Execute(), 7);
    EXPECT_EQ(okClicks, 1);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(DialogTest, EscapeAndTheCloseBoxEndWithCancelEvenWhenCancelIsBound) {
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& d) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &escape);
        },
        [](QDialog& d) { d.close(); },
    };
    for (const auto& way : ways) {
        TProbeDialog dialog;
        // A result of 5 would mean that the bound function ran. Both ways out must pass it by and
        // give IDCANCEL.
        dialog.Bind(IDCANCEL, [&] { dialog.EndDialog(5); });
        Hooks.ExpectDialog(way);
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
    }
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(DialogTest, EnterInTheMultiLineEditPressesTheDefaultButton) {
    TProbeDialog dialog;
    auto* edit = dialog.Control<QPlainTextEdit>(HeadingId);
    Hooks.ExpectDialog([&](QDialog&) {
        edit->setFocus();
        // The event goes to the edit itself, which would normally insert a line break. The text
        // must stay empty and the unbound OK must end the dialog.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(edit->toPlainText(), "");
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(DialogTest, AddedControlsAreLookedUpBoundAndGlyphedLikeTemplateOnes) {
    constexpr int CheckId = 204;
    TProbeDialog dialog;
    // Created without a parent; AddControl makes the dialog its parent, and with that its owner,
    // so the test does not delete it. The rectangle is in pixels, hence the conversion through
    // Units() here and plain numbers for the label.
    auto* check = new QPushButton("Check");
    dialog.AddControl(CheckId, check, dialog.Units().Rect(12, 232, 50, 16));
    auto* label = new QLabel("Ag");
    dialog.AddControl(-1, label, QRect(10, 10, 300, 35));
    EXPECT_EQ(dialog.Control(CheckId), check);
    EXPECT_EQ(check->parentWidget(), &dialog);
    EXPECT_EQ(check->geometry(), dialog.Units().Rect(12, 232, 50, 16));
    EXPECT_EQ(label->geometry(), QRect(10, 10, 300, 35));

    dialog.Bind(CheckId, [&] { dialog.EndDialog(7); });
    Hooks.ExpectDialog([&](QDialog& d) {
        // Y 232 is below the 147-unit dialog, but isVisible tells whether a widget is shown, not
        // whether it is within its parent's bounds.
        EXPECT_TRUE(check->isVisible());
        Click(d, CheckId);
    });
    EXPECT_EQ(dialog.Execute(), 7);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(DialogTest, DialogIsPlacedRelativeToItsOwnerAndKeptOnTheScreen) {
    QWidget owner;
    owner.setGeometry(100, 80, 400, 300);
    TDialog near(&owner, TypeTemplate);
    // With an owner the template's offset counts from the owner's corner at (100, 80); with none,
    // as in the first test, it counts from the screen's origin.
    EXPECT_EQ(near.pos(), QPoint(100 + near.Units().X(102), 80 + near.Units().Y(73)));

    // A copy, so the shared template stays unchanged. Its offset lies far beyond the screen, and
    // the whole dialog, not just its corner, must be moved back inside.
    TDialogTemplate farAway = TypeTemplate;
    farAway.X = 5000;
    farAway.Y = 5000;
    TDialog clamped(nullptr, farAway);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(clamped.geometry())) << clamped.geometry().x();
}

} // namespace
