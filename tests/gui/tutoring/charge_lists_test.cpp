// The charge lists as a screen reader reads them: each is named for its species, exposes the
// charge it shows as its value and as the selected item of its list, and a new choice is announced.

#include "answer/gui/answer_window.h"
#include "chem/formula.h"
#include "core/answer/keys.h"
#include "tutor_widgets.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "tutoring/gui/split_it_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct THeard {
    QString Name;
    QString Value;
    QString Selected; // the selected items of its list, one a line
};

THeard Heard(QWidget* list) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(list);
    THeard heard{box->text(QAccessible::Name), box->text(QAccessible::Value), {}};
    QAccessibleInterface* items = box->child(0);
    for (int i = 0; items && i < items->childCount(); ++i)
        if (items->child(i)->state().selected)
            heard.Selected +=
                (heard.Selected.isEmpty() ? "" : "\n") + items->child(i)->text(QAccessible::Name);
    return heard;
}

void ExpectHeard(QWidget* list, const THeard& expected) {
    const THeard heard = Heard(list);
    EXPECT_EQ(heard.Name, expected.Name);
    EXPECT_EQ(heard.Value, expected.Value) << expected.Name.toStdString();
    EXPECT_EQ(heard.Selected, expected.Selected) << expected.Name.toStdString();
}

// A choice made from the keyboard, as a student without a mouse makes it, moves the list's own
// current entry once: the combo box announces that change to a screen reader as a value change
// (QAccessibleValueChangeEvent). Without one active, as here, Qt drops the event before any
// handler sees it, so the test holds the change it is made from.
void ExpectChoiceAnnounced(QWidget* list, Qt::Key key, const QString& choice) {
    QSignalSpy changed(qobject_cast<QComboBox*>(list), &QComboBox::currentTextChanged);
    QTest::keyClick(list, key);
    ASSERT_EQ(changed.count(), 1) << choice.toStdString();
    EXPECT_EQ(changed[0][0].toString(), choice);
}

TEST(ChargeLists, TheChargeDialogsListNamesTheFormulaAndIsHeardAsItChanges) {
    TEquation answer;
    answer.Products.push_back(SpeciesFormula("C2H3O2", 0));
    TAnswerWindow answerWindow(nullptr, true);
    answerWindow.SetEquation(&answer);
    TChangeChargeDialog dialog(nullptr, &answerWindow, "-1", &answer.Products[0]);
    dialog.show();
    QWidget* list = platform::ControlOf(dialog, TChangeChargeDialog::ChargeList);
    ExpectHeard(list, {"Charge of C 2 H 3 O 2", "0", "0"});
    ExpectChoiceAnnounced(list, Qt::Key_Down, "1-");
    ExpectHeard(list, {"Charge of C 2 H 3 O 2", "1-", "1-"});
}

TEST(ChargeLists, TheDissociationListsNameTheirSpeciesOnceTheCompoundIsCut) {
    TReaction reaction = ReactionOf("Ag+ + Cl- -> AgCl");
    TEquation answer;
    answer.Reactants = {SpeciesFormula("AgNO3", 0), SpeciesFormula("NaCl", 0)};
    answer.Products = {SpeciesFormula("AgCl", 0)};
    answer.ArrowEntered = true;
    TSplitItDialog dialog(nullptr, reaction, answer, TSide::Reactants, 0);
    dialog.show();
    QWidget* first = platform::ControlOf(dialog, TSplitItDialog::ChargeBox1);
    QWidget* second = platform::ControlOf(dialog, TSplitItDialog::ChargeBox2);
    ExpectHeard(first, {"Charge of species 1", "0", "0"});
    ExpectHeard(second, {"Charge of species 2", "0", "0"});

    QTest::keyClick(dialog.SplitWindow, Qt::Key_Right);
    QTest::keyClick(dialog.SplitWindow, Qt::Key_Right);
    platform::Click(dialog, TSplitItDialog::DissociateButton);
    ExpectHeard(first, {"Charge of Ag, species 1", "0", "0"});
    ExpectHeard(second, {"Charge of N O 3, species 2", "0", "0"});
    ExpectChoiceAnnounced(first, Qt::Key_Up, "1+");
    ExpectChoiceAnnounced(second, Qt::Key_Down, "1-");
    ExpectHeard(first, {"Charge of Ag, species 1", "1+", "1+"});
    ExpectHeard(second, {"Charge of N O 3, species 2", "1-", "1-"});
    EXPECT_EQ(Description(dialog.AnswerWindow), "Ag plus, plus N O 3 minus, plus Na Cl, yields Ag Cl");
}

} // namespace
