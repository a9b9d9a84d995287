#include "answer/gui/answer_window.h"
#include "answer/keyboard_layout.h"
#include "chem/notation.h"
#include "editor/gui/change_dialog.h"
#include "editor/gui/new_question_dialog.h"
#include "gui/press_keys.h"
#include "library/gui/type_dialog.h"
#include "platform/test_hooks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::IsEmpty;

namespace {

// The enabled keys of the dialog, by group: E elements, C charges, P "+", A "->", L "(", R ")", D digits.
std::string EnabledGroups(QDialog& d) {
    std::string groups;
    const std::pair<TKeyGroup, char> names[] = {{TKeyGroup::Element, 'E'},   {TKeyGroup::Charge, 'C'},
                                                {TKeyGroup::Plus, 'P'},      {TKeyGroup::Arrow, 'A'},
                                                {TKeyGroup::OpenParen, 'L'}, {TKeyGroup::CloseParen, 'R'},
                                                {TKeyGroup::Digit, 'D'},     {TKeyGroup::NoReaction, 'N'}};
    for (const auto& [group, name] : names)
        for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::QuestionEditor).Buttons)
            if (key.Group == group && ControlOf(d, key.Id)->isEnabled()) {
                groups += name;
                break;
            }
    return groups;
}

void Press(QDialog& d, std::initializer_list<std::string_view> labels) {
    for (std::string_view label : labels)
        for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::QuestionEditor).Buttons)
            if (key.Label == label)
                Click(d, key.Id);
}

TEST(NewQuestionDialog, OpensOnTheQuestionWithAnEmptyAnswerAndNoCaretAndWarnsBeforeOk) {
    TReactionForm form;
    TTestHooks hooks;
    TNewQuestionDialog dialog(nullptr, &form, "AgNO3 + NaCl");
    hooks.ExpectDialog([&](QDialog& d) {
        EXPECT_EQ(d.focusWidget(), dialog.QuestionEdit);
        EXPECT_EQ(dialog.QuestionEdit->text(), "AgNO3 + NaCl");
        EXPECT_FALSE(dialog.AnswerWindow->HasCaret);
        EXPECT_EQ(dialog.AnswerWindow->geometry(), QRect(40, d.height() - 150, d.width() - 80, 70));
        EXPECT_EQ(EnabledGroups(d), "EL");
        Press(d, {"Ag", "1+", "+"});
        EXPECT_EQ(EnabledGroups(d), "E"); // no "(" after "+" here
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.AnswerWindow)->text(QAccessible::Description),
                  "Ag plus, plus");
        Click(d, IDOK);
        EXPECT_TRUE(d.isVisible());
        Press(d, {"Cl", "1-", "->", "Ag", "Cl"});
        dialog.QuestionEdit->setText(QString(99, 'q'));
        Click(d, IDOK);
    });
    hooks.ExpectMessage(IDOK);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_EQ(hooks.Messages()[0].Text, "You must enter at least one product!!");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(std::string(form.Question), std::string(99, 'q'));
    EXPECT_STREQ(form.Equation.Formula(TSide::Products, 0), "AgCl");
    EXPECT_STREQ(form.Equation.Charge(TSide::Reactants, 1), "1-");
}

std::string AnswerShown(const TNewQuestionDialog& dialog) {
    return EquationNotation(*dialog.AnswerWindow->Equation());
}

// "&No Reaction" takes the place of the arrow after the reactants, ends the answer, and needs no
// product; before a reactant it cannot be pressed.
TEST(NewQuestionDialog, NoReactionFollowsTheReactantsAndNeedsNoProduct) {
    TReactionForm form;
    TTestHooks hooks;
    TNewQuestionDialog dialog(nullptr, &form, "NaCl(aq) + KNO3(aq) ->");
    hooks.ExpectDialog([&](QDialog& d) {
        EXPECT_EQ(EnabledGroups(d), "EL");
        Press(d, {"Na", "Cl", "+", "K", "N", "O", "3"});
        EXPECT_EQ(EnabledGroups(d), "ECPALDN");
        Press(d, {"&No Reaction"});
        EXPECT_EQ(AnswerShown(dialog), "NaCl + KNO3 -> NR");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.AnswerWindow)->text(QAccessible::Description),
                  "Na Cl, plus K N O 3, yields no reaction");
        EXPECT_EQ(EnabledGroups(d), "");
        Click(d, IDOK);
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_TRUE(hooks.Messages().empty());
    EXPECT_TRUE(form.Equation.NoReaction);
    EXPECT_STREQ(form.Equation.Formula(TSide::Reactants, 1), "KNO3");
    EXPECT_STREQ(form.Equation.Formula(TSide::Products, 0), "");
}

// Types each character of text into widget as a key press carrying it.
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// The box takes no more than the record holds, 99 bytes of UTF-8, and says how much is left.
TEST(NewQuestionDialog, TheQuestionBoxTakesWhatTheRecordHoldsAndShowsTheRoomLeft) {
    TReactionForm form;
    TTestHooks hooks;
    const QString start = QString(95, 'q');
    TNewQuestionDialog dialog(nullptr, &form, start.toStdString());
    QLineEdit* edit = dialog.QuestionEdit;
    auto* room = dialog.Control<QLabel>(QuestionRoomId);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->text().toStdString(), "Room left: 4 of 99 bytes");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
              "Room left: 4 of 99 bytes");
    dialog.show();
    edit->setFocus();
    edit->end(false);
    // "é" takes two bytes: after two of them a third does not fit, nor does "x" after "a".
    Type(edit, QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(edit->text().toStdString(), (start + QString::fromUtf8("\xC3\xA9\xC3\xA9")).toStdString());
    EXPECT_EQ(room->text().toStdString(), "Room left: 0 of 99 bytes");
    QTest::keyClick(edit, Qt::Key_Backspace);
    Type(edit, "a");
    EXPECT_EQ(room->text().toStdString(), "Room left: 1 of 99 bytes");
    Type(edit, "xy");
    const QString full = start + QString::fromUtf8("\xC3\xA9") + "ax";
    EXPECT_EQ(edit->text().toStdString(), full.toStdString());
    EXPECT_EQ(room->text().toStdString(), "Room left: 0 of 99 bytes");
    // A paste that does not fit is refused whole, with a message; the cursor stays where it was.
    edit->setCursorPosition(10);
    QApplication::clipboard()->setText("two");
    hooks.ExpectMessage(IDOK);
    edit->paste();
    EXPECT_EQ(edit->text().toStdString(), full.toStdString());
    EXPECT_EQ(edit->cursorPosition(), 10);
    // One that fits in place of the selection is taken.
    edit->setSelection(int(full.size()) - 1, 1);
    QApplication::clipboard()->setText("1");
    edit->paste();
    EXPECT_EQ(edit->text().toStdString(), (full.chopped(1) + "1").toStdString());
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_EQ(hooks.Messages()[0].Text, QuestionNoRoomText);
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(hooks.Beeps(), 2) << "for the third \"\xC3\xA9\" and the \"y\"";
}

// Characters typed in the question box stay there; anywhere else they press the keys they name.
TEST(NewQuestionDialog, TypingGoesToTheQuestionBoxOrElseToTheKeys) {
    TReactionForm form;
    TTestHooks hooks;
    TNewQuestionDialog dialog(nullptr, &form, "");
    hooks.ExpectDialog([&](QDialog& d) {
        TypeKeys(d, "NaCl+");
        EXPECT_EQ(dialog.QuestionEdit->text(), "NaCl+");
        EXPECT_EQ(AnswerShown(dialog), "");
        ControlOf(d, IDOK)->setFocus();
        TypeKeys(d, "Cl- + Ag+ -> AgClO\b");
        EXPECT_EQ(AnswerShown(dialog), "Cl- + Ag+ -> AgCl");
        EXPECT_EQ(d.focusWidget(), dialog.AnswerWindow);
        EXPECT_EQ(dialog.QuestionEdit->text(), "NaCl+");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_EQ(hooks.Beeps(), 0);
}

// "&Suggest" replaces the answer with the suggestion, entered on the keys so that Undo takes it
// back key by key; a question it cannot answer, or whose substances do not react, leaves the
// answer as it was.
TEST(NewQuestionDialog, SuggestFillsTheAnswerOrSaysItCannot) {
    TReactionForm form;
    TTestHooks hooks;
    TNewQuestionDialog dialog(nullptr, &form, "");
    hooks.ExpectDialog([&](QDialog& d) {
        Press(d, {"Zn"});
        dialog.QuestionEdit->setText("AgNO3(aq) + NaCl(aq) ->");
        Click(d, SuggestButtonId);
        EXPECT_EQ(AnswerShown(dialog), "Ag+ + Cl- -> AgCl");
        EXPECT_EQ(EnabledGroups(d), "ECPLD"); // as after typing the same keys
        Click(d, UndoButtonId);
        EXPECT_EQ(AnswerShown(dialog), "Ag+ + Cl- -> Ag");

        dialog.QuestionEdit->setText("What happens when zinc is put into copper sulfate?");
        Click(d, SuggestButtonId);
        EXPECT_EQ(AnswerShown(dialog), "Ag+ + Cl- -> Ag");
        // Where nothing reacts the reactants as the question writes them are followed by "no
        // reaction"; a reactant the keys cannot write leaves the answer as it is, with the verdict.
        dialog.QuestionEdit->setText("Cu(s) + HCl(aq) ->");
        Click(d, SuggestButtonId);
        EXPECT_EQ(AnswerShown(dialog), "Cu + HCl -> NR");
        dialog.QuestionEdit->setText("Ca(C2H3O2)2(aq) + NaNO3(aq) ->");
        Click(d, SuggestButtonId);
        EXPECT_EQ(AnswerShown(dialog), "Cu + HCl -> NR");
        Click(d, IDCANCEL);
    });
    hooks.ExpectMessage(IDOK);
    hooks.ExpectMessage(IDOK);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 2u);
    // The reason comes after the sentence, as a sentence of its own.
    EXPECT_EQ(
        hooks.Messages()[0].Text,
        "Kem Tutor cannot suggest an answer for this question.\n\nA question in words: write the formulas.");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Information");
    EXPECT_EQ(hooks.Messages()[1].Text, "These substances are not expected to react.");
    EXPECT_EQ(hooks.Messages()[1].Caption, "Suggest");
    EXPECT_EQ(hooks.Messages()[1].Buttons, MB_OK);
}

// An equation that cannot be balanced is saved only when the teacher says so; No keeps editing.
TEST(NewQuestionDialog, OkOnAnEquationThatCannotBeBalancedAsksFirst) {
    TReactionForm form;
    TTestHooks hooks;
    TNewQuestionDialog dialog(nullptr, &form, "AgNO3(aq) + NaCl(aq) ->");
    hooks.ExpectDialog([&](QDialog& d) {
        Press(d, {"Ag", "1+", "+", "Cl", "1-", "->", "Ag", "2", "Cl"});
        Click(d, IDOK);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(AnswerShown(dialog), "Ag+ + Cl- -> Ag2Cl");
        EXPECT_EQ(dialog.QuestionEdit->text(), "AgNO3(aq) + NaCl(aq) ->");
        Click(d, IDOK);
    });
    hooks.ExpectMessage(IDNO);
    hooks.ExpectMessage(IDYES);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 2u);
    EXPECT_EQ(hooks.Messages()[0].Text,
              "This equation cannot be balanced: the charge does not balance. Save it anyway?");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Confirmation");
    EXPECT_EQ(hooks.Messages()[0].Buttons, MB_YESNO);
    EXPECT_EQ(hooks.Messages()[0].Default, MB_DEFBUTTON2);
    EXPECT_STREQ(form.Equation.Formula(TSide::Products, 0), "Ag2Cl");
}

TEST(ChangeDialog, TakesFourCharactersAndGivesBackWhatWasTyped) {
    std::string number = "12";
    TTestHooks hooks;
    hooks.ExpectDialog([](QDialog& d) {
        auto* edit = ControlOf<QLineEdit>(d, TChangeDialog::NumberId);
        EXPECT_EQ(edit->text(), "12");
        EXPECT_EQ(edit->accessibleName(), "Number of the reaction");
        edit->clear();
        for (char c : std::string("123456"))
            edit->insert(QString(c));
        Click(d, IDOK);
    });
    TChangeDialog dialog(nullptr, &number);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(number, "1234");
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// Both type dialogs name their buttons by the type codes in order, each with an Alt key of its own.
TEST(TypeDialog, EachTypeButtonIsLabelledByItsTypeWithItsOwnAltKey) {
    TTypeSelection types{};
    TTypeDialog select(nullptr, &types);
    TTypeDialog one(nullptr, &types, "Zn + CuSO4 ->");
    for (QDialog* d : {static_cast<QDialog*>(&select), static_cast<QDialog*>(&one)}) {
        QStringList labels;
        for (int type = 0; type < ReactionTypeCount; ++type)
            labels << ControlOf<QAbstractButton>(*d, TTypeDialog::TypeButtonId(type))->text();
        EXPECT_EQ(labels,
                  QStringList({"&Precipitation", "&Acid/Base", "&Redox", "&Complex Ion", "&Miscellaneous"}))
            << d->windowTitle().toStdString();
        EXPECT_EQ(ControlOf(*d, TTypeDialog::BalancedId), nullptr)
            << "only the quiz asks for balanced equations";
    }
}

TEST(TypeDialog, ShowsTheQuestionAndTheSelectedTypeAndWritesOnlyOnOk) {
    TTypeSelection types{0, 0, 1, 0, 0};
    TTestHooks hooks;
    hooks.ExpectDialog([](QDialog& d) {
        const auto labels = d.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), "Zn + CuSO4 ->");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(labels[0])->text(QAccessible::Name),
                  "Zn, plus Cu S O 4, yields");
        EXPECT_EQ(labels[0]->geometry().topLeft(), QPoint(10, 10));
        EXPECT_TRUE(ControlOf<QRadioButton>(d, TTypeDialog::TypeButtonId(rtRedox))->isChecked());
        ControlOf<QRadioButton>(d, TTypeDialog::TypeButtonId(rtMiscellaneous))->setChecked(true);
        Click(d, IDCANCEL);
    });
    hooks.ExpectDialog([](QDialog& d) {
        ControlOf<QRadioButton>(d, TTypeDialog::TypeButtonId(rtPrecipitation))->setChecked(true);
        Click(d, IDOK);
    });
    {
        TTypeDialog dialog(nullptr, &types, "Zn + CuSO4 ->");
        EXPECT_EQ(dialog.Execute(), IDCANCEL);
    }
    EXPECT_EQ(types, (TTypeSelection{0, 0, 1, 0, 0}));
    TTypeDialog dialog(nullptr, &types, "Zn + CuSO4 ->");
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(types, (TTypeSelection{1, 0, 0, 0, 0}));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
