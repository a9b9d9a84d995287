// What a screen reader gets from each dialog of tutoring, editing and printing as it opens: every
// control that takes the focus is named, a drop-down list by what it chooses with its entry as its
// value, a static text reads as its text, and each drawn view exposes what it shows, formulas and
// equations in words. What the eye
// gets: every control inside its dialog and none over another.

#include "answer/gui/answer_window.h"
#include "chem/spoken.h"
#include "core/answer/keys.h"
#include "editor/gui/change_dialog.h"
#include "editor/gui/generate_dialogs.h"
#include "editor/gui/new_question_dialog.h"
#include "editor/gui/tick_set_dialog.h"
#include "library/gui/type_dialog.h"
#include "platform/qt_text.h"
#include "printing/gui/heading_dialog.h"
#include "printing/gui/printout_dialog.h"
#include "quiz/gui/practice_dialog.h"
#include "quiz/gui/ticked_quiz_dialog.h"
#include "tutoring/gui/balance_dialog.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "tutoring/gui/split_it_dialog.h"
#include "tutoring/gui/steps_window.h"
#include "tutoring/gui/substance_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace {

QString Read(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// What a screen reader says for a text shown: its formulas and equations in words.
QString Said(const QString& shown) { return QString::fromStdString(Spoken(shown.toStdString())); }

TEquation Answer(std::string_view notation) {
    TEquation answer;
    TEquationKeyboard keyboard(answer);
    EXPECT_EQ(Type(keyboard, TKeyboardDialog::Answer, NotationKeys(notation)), "");
    return answer;
}

// Every control lies inside its dialog, and no two that take clicks or show a drawing share a
// pixel (allowing the one that rounding dialog units to pixels may add at an edge). Group boxes
// surround what they group, and a static text's box may run on under the control beside it.
void ExpectControlsInsideAndApart(QDialog& dialog) {
    std::vector<QWidget*> placed;
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << Read(w, QAccessible::Name).toStdString();
        if (!qobject_cast<QGroupBox*>(w) && !qobject_cast<QLabel*>(w))
            placed.push_back(w);
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(placed[i]->geometry().adjusted(0, 0, -1, -1).intersects(placed[j]->geometry()))
                << Read(placed[i], QAccessible::Name).toStdString() << " and "
                << Read(placed[j], QAccessible::Name).toStdString();
}

struct TCase {
    const char* Name;
    std::function<std::unique_ptr<QDialog>()> Make;
    // The accessible name of each drawn view (and static) and what it must expose as it opens.
    std::map<QString, QString> Views;
    // A tutoring dialog's message: its description, and the static text read first.
    QString Message = {};
};

TEST(DialogAccessibility, EveryControlIsNamedAndPlacedApartAndEveryViewReadsAsItShows) {
    TReaction reaction = ReactionOf("Ag+ + Cl- -> AgCl");
    std::strcpy(reaction.Question, "AgNO3(aq) + NaCl(aq) ->");
    TEquation answer = Answer("AgNO3 + Ag^2+ -> AgCl");
    TAnswerWindow answerWindow(nullptr, true);
    answerWindow.SetEquation(&answer);
    TReactionForm form;
    std::string number = "3";
    TTypeSelection types{};
    TQuizChoices quizChoices{"Ana, María", false};
    TReaction ferric = ReactionOf("Fe^3+ + OH- -> Fe(OH)3");
    const TCorrectEquation hydroxide = CorrectEquation(ferric, TEquationMode::Balanced);
    TEquation unbalanced = Answer("Fe^3+ + OH- -> Fe(OH)3");
    std::string heading = "Name: ____";
    TPrintoutChoice choice;
    TQuizOrder order = TQuizOrder::Shuffled;
    TGenerateChoice generate = DefaultGenerateChoice();
    TGeneratedOffer offer;
    offer.Reactions = {reaction, ferric};
    offer.LeftOut = 2;
    std::vector<bool> kept = {true, false};
    TPracticeChoice practice{{rtRedox}, 0};
    std::string setName = "Week 3";

    const TCase cases[] = {
        {"the charge dialog",
         [&] {
             return std::make_unique<TChangeChargeDialog>(nullptr, &answerWindow, "1", &answer.Reactants[1]);
         },
         {},
         "The charge of Ag is not 2+.\nSelect a different charge below:"},
        {"the dissociation dialog",
         [&] { return std::make_unique<TSplitItDialog>(nullptr, reaction, answer, TSide::Reactants, 0); },
         {{"Substance to dissociate", "AgNO3"}, {"Species #1", ""}, {"Answer", "AgNO3 + Ag^2+ -> AgCl"}},
         "AgNO3 is not a reactant in the correct net ionic equation.\nIt may need to be dissociated if "
         "soluble or a strong acid. Using the mouse\nplace the line where you want to dissociate and press "
         "the "
         "Dissociate Button."},
        {"the wrong-substance dialog",
         [&] {
             return std::make_unique<TEditSubstanceDialog>(nullptr, reaction, answer, TSide::Reactants, 0);
         },
         {{"AgNO3(aq) + NaCl(aq) ->", ""}, {"Answer", "AgNO3 + Ag^2+ -> AgCl"}, {"Substance", ""}},
         "AgNO3 is not a reactant. It should be reentered below or deleted.\n"
         "Use the buttons above to create a replacement or click the delete key.\n"
         "AgNO3 is soluble and written as its ions; only an ion that reacts belongs in the net ionic "
         "equation."},
        {"the missing-substance dialog",
         [&] { return std::make_unique<TAddSubstanceDialog>(nullptr, reaction, answer, TSide::Products); },
         {{"AgNO3(aq) + NaCl(aq) ->", ""}},
         "There is a product missing in this reaction.\nUse the buttons above to create a new substance."},
        {"the balance dialog",
         [&] { return std::make_unique<TBalanceDialog>(nullptr, nullptr, hydroxide.Text, unbalanced); },
         {{"Answer", "Fe^3+ + OH- -> Fe(OH)3"}, {"Fe^3+", "Fe^3+"}, {"OH-", "OH-"}, {"Fe(OH)3", "Fe(OH)3"}},
         "There are 1 O on the left and 3 on the right."},
        {"the steps window",
         [&] { return std::make_unique<TStepsWindow>(nullptr, *QuestionSteps(reaction)); },
         {},
         "Molecular equation:\n"
         "AgNO3(aq) + NaCl(aq) -> AgCl(s) + NaNO3(aq)\n"
         "Complete ionic equation, the spectator ions struck through:\n"
         "Ag+(aq) + NO3-(aq) (spectator) + Na+(aq) (spectator) + Cl-(aq) -> AgCl(s) + NO3-(aq) "
         "(spectator) + Na+(aq) (spectator)\n"
         "Net ionic equation:\n"
         "Ag+(aq) + Cl-(aq) -> AgCl(s)\n"
         "Each substance:\n"
         "AgNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Ag+ and NO3-.\n"
         "NaCl is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Cl-.\n"
         "AgCl is insoluble in water, it precipitates: written as the solid.\n"
         "NaNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and NO3-."},
        {"the question editor",
         [&] { return std::make_unique<TNewQuestionDialog>(nullptr, &form, "Zn + CuSO4"); },
         {{"Answer", ""}}},
        {"the change dialog", [&] { return std::make_unique<TChangeDialog>(nullptr, &number); }, {}},
        {"the quiz's type dialog",
         [&] { return std::make_unique<TTypeDialog>(nullptr, &types, &quizChoices); },
         {}},
        {"the practice dialog",
         [&] { return std::make_unique<TPracticeDialog>(nullptr, &practice, &quizChoices); },
         {}},
        {"the reaction-type dialog",
         [&] { return std::make_unique<TTypeDialog>(nullptr, &types, "Zn + CuSO4 ->"); },
         {{"Zn + CuSO4 ->", ""}}},
        {"the heading dialog", [&] { return std::make_unique<THeadingDialog>(nullptr, &heading); }, {}},
        {"the print quiz dialog",
         [&] { return std::make_unique<TPrintoutDialog>(nullptr, TPrintoutDialog::Quiz, &choice); },
         {}},
        {"the answer key dialog",
         [&] { return std::make_unique<TPrintoutDialog>(nullptr, TPrintoutDialog::Key, &choice); },
         {}},
        {"the versions dialog",
         [&] { return std::make_unique<TPrintoutDialog>(nullptr, TPrintoutDialog::Versions, &choice); },
         {}},
        {"the quiz of the ticked questions",
         [&] { return std::make_unique<TTickedQuizDialog>(nullptr, 12, &quizChoices, &order); },
         {}},
        {"the save ticked set dialog",
         [&] { return std::make_unique<TTickSetDialog>(nullptr, 3, &setName); },
         {}},
        {"the tick set dialog",
         [&] {
             return std::make_unique<TTickSetDialog>(
                 nullptr, std::vector<TTickSetDialog::TNamedSet>{{"Week 3", 12}, {"Acids", 1}}, &setName);
         },
         {}},
        {"the PDF dialog",
         [&] { return std::make_unique<TPrintoutDialog>(nullptr, TPrintoutDialog::Pdf, &choice); },
         {}},
        {"the generate dialog", [&] { return std::make_unique<TGenerateDialog>(nullptr, &generate); }, {}},
        {"the generated questions",
         [&] { return std::make_unique<TGeneratedDialog>(nullptr, offer, &kept); },
         {{"Generated questions",
           "1.  AgNO3(aq) + NaCl(aq) ->\nAg+ + Cl- -> AgCl\n2.  Question\nFe^3+ + OH- -> Fe(OH)3"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<QDialog> dialog = c.Make();
        dialog->show();
        ExpectControlsInsideAndApart(*dialog);
        std::map<QString, QString> views;
        for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            const QString name = Read(w, QAccessible::Name);
            const std::string what = w->metaObject()->className() + std::string(" ") + name.toStdString();
            if (w->focusPolicy() & Qt::TabFocus) {
                EXPECT_FALSE(name.isEmpty()) << what;
            }
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                EXPECT_EQ(Read(w, QAccessible::Value), list->currentText()) << what;
            }
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // A field's label is read without the mark of its Alt key.
                const QString text = label->text();
                EXPECT_EQ(name, Said(label->buddy() ? platform::WithoutMnemonic(text.toStdString()) : text));
            } else if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) &&
                       w->inherits("QFrame")) {
                EXPECT_FALSE(name.isEmpty()) << what; // a drawn view
            }
            views[name] = qobject_cast<QLabel*>(w) ? QString() : Read(w, QAccessible::Description);
        }
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(Read(dialog.get(), QAccessible::Description), Said(c.Message));
            QAccessibleInterface* first = QAccessible::queryAccessibleInterface(dialog.get())->child(0);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->role(), QAccessible::StaticText);
            EXPECT_EQ(first->text(QAccessible::Name), Said(c.Message));
        }
        for (const auto& [name, shown] : c.Views) {
            ASSERT_TRUE(views.count(Said(name))) << name.toStdString();
            EXPECT_EQ(views[Said(name)], Said(shown)) << name.toStdString();
        }
    }
}

} // namespace
