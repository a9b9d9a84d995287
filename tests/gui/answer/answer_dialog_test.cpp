#include "answer/gui/answer_window.h"
#include "answer/gui/equation_dialog.h"
#include "answer/gui/question_label.h"
#include "answer/key_grid.h"
#include "chem/notation.h"
#include "chem/spoken.h"
#include "gui/press_keys.h"
#include "make_reaction.h"
#include "platform/help.h"
#include "platform/help_viewer.h"
#include "platform/test_hooks.h"
#include "working_folder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::IsEmpty;

namespace {

const TKeyboardLayout& Layout() { return KeyboardLayout(TKeyboardDialog::Answer); }

int IdOf(const std::string& label) {
    for (const TKeyButton& key : Layout().Buttons)
        if (key.Label == label)
            return key.Id;
    ADD_FAILURE() << "no key " << label;
    return 0;
}

TReaction SilverChloride() {
    TReaction reaction("AgNO3(aq) + NaCl(aq) ->", rtPrecipitation);
    std::strcpy(reaction.Reactants[0].Formula, "Ag");
    reaction.Reactants[0].Charge = 1;
    std::strcpy(reaction.Reactants[1].Formula, "Cl");
    reaction.Reactants[1].Charge = -1;
    std::strcpy(reaction.Products[0].Formula, "AgCl");
    return reaction;
}

// Presses the keys named by their labels with the mouse, "Ag 1+ + Cl 1- -> Ag Cl".
void Type(QDialog& dialog, const std::string& keys) { PressKeys(dialog, TKeyboardDialog::Answer, keys); }

void Press(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = dialog.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

QString Focused(QDialog& dialog) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.focusWidget());
    return button ? button->text() : QString("(not a button)");
}

// Moves the focus to the key with the arrow keys alone: up or down to its row, then right along it.
void WalkTo(QDialog& dialog, const std::string& label) {
    const TKeyGrid grid(Layout());
    auto rowOf = [&grid](const QString& text) {
        for (std::size_t r = 0; r < grid.Rows().size(); ++r)
            for (const TKeyButton& key : grid.Rows()[r])
                if (QString::fromUtf8(key.Label.data(), static_cast<qsizetype>(key.Label.size())) == text)
                    return static_cast<int>(r);
        return -1;
    };
    const QString target = QString::fromStdString(label);
    for (int i = 0; i < 10 && rowOf(Focused(dialog)) != rowOf(target); ++i)
        Press(dialog, rowOf(Focused(dialog)) < rowOf(target) ? Qt::Key_Down : Qt::Key_Up);
    for (int i = 0; i < 20 && Focused(dialog) != target; ++i)
        Press(dialog, Qt::Key_Right);
    ASSERT_EQ(Focused(dialog), target);
}

TAnswerWindow& AnswerOf(QDialog& d) { return *dynamic_cast<TEquationDialog&>(d).AnswerWindow; }

// Paints the answer view as the screen would and gives the picture.
QImage Painted(TAnswerWindow& answer) {
    QImage surface(answer.viewport()->size(), QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setFont(answer.font());
    answer.Paint(painter);
    return surface;
}

class AnswerDialogTest : public testing::Test {
protected:
    int Run(const std::function<void(QDialog&)>& handler) {
        Hooks.ExpectDialog([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            handler(d);
        });
        TEquationDialog dialog(nullptr, Reaction, CorrectEquation(Reaction, TEquationMode::Plain),
                               &AnswerText, &Points);
        return dialog.Execute();
    }
    TTestHooks Hooks;
    TReaction Reaction = SilverChloride();
    TEquationText AnswerText;
    int Points = -1;
};

TEST_F(AnswerDialogTest, TheArrowKeysBuildTheAnswerWithoutAMouseAndEnterChecksIt) {
    Hooks.ExpectMessage(IDOK);
    const int result = Run([](QDialog& d) {
        EXPECT_EQ(Focused(d), "&Check") << "the dialog opens on its default button";
        Press(d, Qt::Key_Tab, Qt::ShiftModifier); // back into the grid
        EXPECT_EQ(Focused(d), "H");
        Press(d, Qt::Key_Right);
        EXPECT_EQ(Focused(d), "He") << "the disabled charges between are skipped";
        Press(d, Qt::Key_Right);
        EXPECT_EQ(Focused(d), "H") << "the row wraps";

        for (const char* label : {"Ag", "1+", "+", "Cl", "1-", "->", "Ag", "Cl"}) {
            WalkTo(d, label);
            Press(d, Qt::Key_Space);
        }
        EXPECT_EQ(AnswerOf(d).accessibleDescription(), "Ag plus, plus Cl minus, yields Ag Cl");
        Press(d, Qt::Key_Tab);
        EXPECT_EQ(Focused(d), "&Check") << "Tab leaves the grid for the commands";
        Press(d, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(d), "Cl") << "and comes back to the key it left";
        Press(d, Qt::Key_Tab);
        QStringList stops;
        for (int i = 0; i < 6; ++i) {
            Press(d, Qt::Key_Tab);
            stops << (d.focusWidget() == &AnswerOf(d) ? "answer" : Focused(d));
        }
        EXPECT_EQ(stops.join(' ').toStdString(), "&Restart &Undo &Quit answer Cl &Check")
            << "the commands, the answer and the grid, round again";
        Press(d, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Points, 3);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 1u);
    EXPECT_EQ(Hooks.Messages()[0].Caption, "Congratulations");
}

TEST_F(AnswerDialogTest, AKeyThatIsDisabledUnderTheFocusHandsItOn) {
    Run([](QDialog& d) {
        Press(d, Qt::Key_Tab, Qt::ShiftModifier);
        WalkTo(d, "Ag");
        Press(d, Qt::Key_Space);
        WalkTo(d, "2+");
        Press(d, Qt::Key_Space); // a charge disables every charge
        EXPECT_TRUE(ControlOf(d, IdOf(Focused(d).toStdString()))->isEnabled()) << Focused(d).toStdString();
        EXPECT_EQ(Focused(d), "+") << "the next enabled key in reading order";
        Click(d, IDCANCEL);
    });
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(AnswerDialogTest, EnterAfterAClickOnUndoOrAKeyChecks) {
    Hooks.ExpectMessage(IDOK);
    const int result = Run([](QDialog& d) {
        Type(d, "Ag 1+ + Cl 1- -> Ag Cl Cl");
        auto* undo = ControlOf<QAbstractButton>(d, UndoButtonId);
        QTest::mouseClick(undo, Qt::LeftButton);
        undo->setFocus(Qt::MouseFocusReason); // where a click leaves the focus
        EXPECT_EQ(AnswerOf(d).accessibleDescription(), "Ag plus, plus Cl minus, yields Ag Cl");
        QTest::mouseClick(ControlOf(d, IdOf("Cl")), Qt::LeftButton);
        Click(d, UndoButtonId);
        EXPECT_EQ(Focused(d), "&Undo") << "a click on a key leaves the focus where it was";
        Press(d, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK) << "Enter checked instead of undoing again";
    EXPECT_EQ(Points, 3);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(AnswerDialogTest, TypingBuildsTheAnswerAndEnterChecksIt) {
    Hooks.ExpectMessage(IDOK);
    const int result = Run([this](QDialog& d) {
        TypeKeys(d, "Ag+ + Cl- -> AgCl)");
        EXPECT_EQ(AnswerOf(d).accessibleDescription(), "Ag plus, plus Cl minus, yields Ag Cl");
        EXPECT_EQ(Hooks.Beeps(), 1) << "the ) was refused";
        EXPECT_EQ(d.focusWidget(), &AnswerOf(d)) << "typing leaves the buttons, so Space separates";
        TypeKeys(d, "\b");
        EXPECT_EQ(AnswerOf(d).accessibleDescription(), "Ag plus, plus Cl minus, yields Ag")
            << "Cl is one key";
        EXPECT_TRUE(ControlOf(d, IdOf("2"))->isEnabled()) << "the keys follow what is typed";
        TypeKeys(d, "Cl");
        Press(d, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Points, 3);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

// Enter on a key that has the focus checks: it does not press the key again.
TEST_F(AnswerDialogTest, EnterChecksWhateverKeyHasTheFocus) {
    Hooks.ExpectMessage(IDOK);
    const int result = Run([](QDialog& d) {
        Type(d, "Ag 1+ + Cl 1- -> Ag");
        Press(d, Qt::Key_Tab, Qt::ShiftModifier);
        WalkTo(d, "Cl");
        Press(d, Qt::Key_Space);
        EXPECT_EQ(Focused(d), "Cl");
        EXPECT_EQ(AnswerOf(d).accessibleDescription(), "Ag plus, plus Cl minus, yields Ag Cl");
        Press(d, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Points, 3) << "not AgClCl";
}

// Esc and the close box end the whole quiz, so they ask first, No by default; "&Quit" does not.
TEST(AnswerDialogEnd, EscAndTheCloseBoxAskBeforeTheQuizEndsAndQuitDoesNot) {
    const TReaction reaction = SilverChloride();
    TEquationText answerText;
    int points = -1;
    const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
        {"Esc", [](QDialog& d) { Press(d, Qt::Key_Escape); }},
        {"the close box", [](QDialog& d) { d.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        TTestHooks hooks;
        hooks.ExpectMessage(IDNO);
        hooks.ExpectMessage(IDYES);
        hooks.ExpectDialog([&leave](QDialog& d) {
            QApplication::setActiveWindow(&d);
            leave(d);
            EXPECT_TRUE(d.isVisible()) << "No keeps the question open";
            leave(d);
        });
        TEquationDialog dialog(nullptr, reaction, CorrectEquation(reaction, TEquationMode::Plain),
                               &answerText, &points);
        EXPECT_EQ(dialog.Execute(), IDCANCEL) << name;
        EXPECT_EQ(points, -1) << name;
        EXPECT_THAT(hooks.Problems(), IsEmpty()) << name;
        ASSERT_EQ(hooks.Messages().size(), 2u) << name;
        const platform::TMessageRecord& asked = hooks.Messages()[0];
        EXPECT_EQ(asked.Text, "End the quiz? The points so far are kept.");
        EXPECT_EQ(asked.Caption, "Confirmation");
        EXPECT_EQ(asked.Buttons, MB_YESNO);
        EXPECT_EQ(asked.Default, MB_DEFBUTTON2);
    }
    TTestHooks hooks;
    hooks.ExpectDialog([](QDialog& d) { Click(d, IDCANCEL); });
    TEquationDialog dialog(nullptr, reaction, CorrectEquation(reaction, TEquationMode::Plain), &answerText,
                           &points);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_THAT(hooks.Messages(), IsEmpty()) << "&Quit ends the quiz at once";
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST_F(AnswerDialogTest, TheCaretStaysInTheViewAsALongAnswerGrowsAndAfterRestartAndUndo) {
    Run([](QDialog& d) {
        TAnswerWindow& answer = AnswerOf(d);
        const QRect view = answer.viewport()->rect();
        EXPECT_EQ(answer.verticalScrollBar()->value(), 0) << "the line is seen whole from the start";
        auto caretInView = [&] {
            Painted(answer);
            return view.contains(answer.CaretRect());
        };
        Type(d, "Ag 1+ + Cl 1- + Na 1+ + K 1+ + Br 1- -> Ag Cl + Na Br + K Cl + H 2 O + Cu ( N H 3 ) 4 2+");
        EXPECT_GT(answer.horizontalScrollBar()->value(), 0) << "the answer is wider than the view";
        EXPECT_TRUE(caretInView()) << answer.CaretRect().x() << " in " << view.width();

        answer.horizontalScrollBar()->setValue(answer.horizontalScrollBar()->maximum());
        answer.verticalScrollBar()->setValue(10);
        Click(d, RestartButtonId); // Restart
        EXPECT_TRUE(caretInView());
        EXPECT_EQ(answer.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(answer.verticalScrollBar()->value(), 0);

        Type(d, "Ag");
        answer.horizontalScrollBar()->setValue(answer.horizontalScrollBar()->maximum());
        Click(d, UndoButtonId); // Undo
        EXPECT_TRUE(caretInView());
        Click(d, IDCANCEL);
    });
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(AnswerDialogTest, TheCaretIsDrawnWhereTheNextSymbolGoesInAScrolledView) {
    Run([](QDialog& d) {
        TAnswerWindow& answer = AnswerOf(d);
        Type(d, "Ag 1+ + Cl 1- -> Ag Cl");
        const int unscrolled = (Painted(answer), answer.CaretRect().x());
        answer.horizontalScrollBar()->setValue(3);
        const QImage picture = Painted(answer);
        const QRect caret = answer.CaretRect();
        EXPECT_EQ(caret.x(), unscrolled - 3 * 8) << "the scroller moves in steps of 8 pixels";
        ASSERT_TRUE(picture.rect().contains(caret));
        EXPECT_EQ(picture.pixelColor(caret.center()), answer.palette().color(QPalette::Text));
        EXPECT_EQ(picture.pixelColor(caret.center() + QPoint(0, 4)), QColor(Qt::white))
            << "the caret is a flat bar";
        Click(d, IDCANCEL);
    });
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

// The question is read in words, and with the caption as the dialog opens, while the focus is on
// "&Check".
TEST_F(AnswerDialogTest, TheQuestionIsReadInWordsAsTheDialogOpens) {
    Run([](QDialog& d) {
        const auto* question = d.findChild<QLabel*>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), "AgNO3(aq) + NaCl(aq) ->");
        const QString said = "Ag N O 3 aqueous, plus Na Cl aqueous, yields";
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(question));
        EXPECT_EQ(readable->text(QAccessible::Name), said);
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&d);
        EXPECT_EQ(dialog->text(QAccessible::Name), "Click on the buttons below to construct your answer.");
        EXPECT_TRUE(dialog->text(QAccessible::Description).startsWith(said));
        Click(d, IDCANCEL);
    });
}

// A question that reads as reactants is drawn in the formula style, on as many lines as it needs
// above the keys; one in words is a plain static text. Either keeps its text as written.
TEST_F(AnswerDialogTest, AQuestionOfFormulasIsDrawnAsFormulasAboveTheKeys) {
    const struct {
        const char* Question;
        bool Drawn;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", true},
        {"KMnO4(aq) + FeSO4(aq) + H2SO4(aq) + K2Cr2O7(aq) + Na2C2O4(aq) -> (KMnO4 in excess; H2SO4 is acid)",
         true},
        {"Zinc metal is placed in copper(II) sulfate solution.", false},
    };
    for (const auto& c : cases) {
        Reaction = TReaction(c.Question, rtRedox);
        Run([&c](QDialog& d) {
            const auto* question = d.findChild<QLabel*>();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->text(), c.Question);
            EXPECT_EQ(qobject_cast<const TQuestionLabel*>(question) != nullptr, c.Drawn) << c.Question;
            EXPECT_LE(question->geometry().right(), d.width() - 10) << c.Question;
            EXPECT_GE(question->height(), question->heightForWidth(question->width())) << c.Question;
            for (const TKeyButton& key : Layout().Buttons)
                EXPECT_LT(question->geometry().bottom(), ControlOf(d, key.Id)->geometry().top())
                    << c.Question << " over " << key.Label;
            Click(d, IDCANCEL);
        });
    }
}

// An element key is named by its symbol and says which element it is; the other keys say what they
// enter in words.
TEST_F(AnswerDialogTest, EachElementKeyIsNamedBySymbolAndDescribedByName) {
    Run([](QDialog& d) {
        for (const TKeyButton& key : Layout().Buttons) {
            if (key.Group != TKeyGroup::Element)
                continue;
            QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(ControlOf(d, key.Id));
            const QString symbol =
                QString::fromUtf8(key.Label.data(), static_cast<qsizetype>(key.Label.size()));
            EXPECT_EQ(readable->text(QAccessible::Name), symbol);
            const QString description = readable->text(QAccessible::Description);
            EXPECT_TRUE(description.startsWith(symbol + ", ") && description.size() > symbol.size() + 4)
                << description.toStdString();
        }
        const auto description = [&d](int id) {
            return QAccessible::queryAccessibleInterface(ControlOf(d, id))->text(QAccessible::Description);
        };
        EXPECT_EQ(description(IdOf("Na")), "Na, sodium");
        EXPECT_EQ(description(IdOf("Fe")), "Fe, iron");
        EXPECT_EQ(description(IdOf("Ha")), "Ha, hahnium (now dubnium)");
        // The other keys in the words an equation is read in.
        EXPECT_EQ(description(183), "charge 2 plus");
        EXPECT_EQ(description(187), "charge 1 minus");
        EXPECT_EQ(description(192), "plus");
        EXPECT_EQ(description(193), "yields");
        EXPECT_EQ(description(194), "open");
        EXPECT_EQ(description(195), "close");
        Click(d, IDCANCEL);
    });
}

platform::THelpViewer* OpenHelp() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<platform::THelpViewer*>(widget); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

// F1 opens the help at the part about the keyboard, in the help window opened before the question,
// put over the dialog so that it is not left behind the window the dialog belongs to; the help
// window takes keys while the answer dialog, modal to the window behind it, is open, and that
// window takes none.
// In a balanced quiz the digit keys write a formula's coefficient where it begins, "1" and "0"
// among them; the answer is read with its coefficients. A plain quiz has neither key.
TEST(BalancedAnswerDialog, TheDigitKeysWriteCoefficientsWhereAFormulaBegins) {
    struct Case {
        const char* Keys;
        const char* Answer;
    };
    const Case cases[] = {
        {"Fe 3+ + 3 O H 1- -> Fe ( O H ) 3", "Fe^3+ + 3 OH- -> Fe(OH)3"},
        {"1 2 O H 1- + Fe", "12 OH- + Fe"},
        {"1 0 Fe -> 9 9 O", "10 Fe -> 99 O"},
        {"2 ( O H ) 2", "2 (OH)2"},
    };
    const auto reaction = MakeReaction("Fe(NO3)3(aq) + NaOH(aq) ->", "Fe^3+ + OH- -> Fe(OH)3");
    const TCorrectEquation balanced = CorrectEquation(*reaction, TEquationMode::Balanced);
    ASSERT_EQ(balanced.Mode, TEquationMode::Balanced);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        TTestHooks hooks;
        hooks.ExpectDialog([&c](QDialog& d) {
            PressKeys(d, TKeyboardDialog::BalancedAnswer, c.Keys);
            TAnswerWindow& answer = AnswerOf(d);
            EXPECT_EQ(EquationNotation(*answer.Equation()), c.Answer);
            EXPECT_EQ(answer.accessibleDescription().toStdString(), Spoken(c.Answer));
            Click(d, IDCANCEL);
        });
        TEquationText answerText;
        int points = -1;
        TEquationDialog dialog(nullptr, *reaction, balanced, &answerText, &points);
        dialog.Execute();
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
    TTestHooks hooks;
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(ControlOf(d, KeyId(TKeyboardDialog::BalancedAnswer, "1")), nullptr);
        EXPECT_EQ(ControlOf(d, KeyId(TKeyboardDialog::BalancedAnswer, "0")), nullptr);
        Click(d, IDCANCEL);
    });
    TEquationText answerText;
    int points = -1;
    TEquationDialog plain(nullptr, *reaction, CorrectEquation(*reaction, TEquationMode::Plain), &answerText,
                          &points);
    plain.Execute();
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// A balanced quiz asks an equation with no one smallest balance as the plain quiz does, and says so
// under the question; any other question has no such line.
TEST(BalancedAnswerDialog, AnEquationWithoutOneBalanceIsAskedWithoutCoefficients) {
    struct Case {
        const char* Equation;
        bool Without;
    };
    const Case cases[] = {
        {"Ag+ + Cl- -> AgCl2", true},     // no balance at all
        {"Fe + O2 -> FeO + Fe2O3", true}, // two independent ones
        {"Fe^3+ + OH- -> Fe(OH)3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Equation);
        const auto reaction = MakeReaction("A question ->", c.Equation);
        const TCorrectEquation correct = CorrectEquation(*reaction, TEquationMode::Balanced);
        TTestHooks hooks;
        hooks.ExpectDialog([&c](QDialog& d) {
            QStringList texts;
            for (const QLabel* label : d.findChildren<QLabel*>())
                texts << label->text();
            EXPECT_EQ(texts.contains("Write this equation without coefficients."), c.Without);
            EXPECT_EQ(d.accessibleDescription().endsWith("\nWrite this equation without coefficients."),
                      c.Without);
            EXPECT_EQ(ControlOf(d, KeyId(TKeyboardDialog::BalancedAnswer, "1")) == nullptr, c.Without);
            Click(d, IDCANCEL);
        });
        TEquationText answerText;
        int points = -1;
        TEquationDialog dialog(nullptr, *reaction, correct, &answerText, &points);
        dialog.Execute();
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
}

TEST(AnswerDialogHelp, F1OpensTheKeyboardSectionWhichCanBeUsedWhileTheDialogIsOpen) {
    TWorkingFolder folder;
    std::filesystem::copy_file(KEM_DATA_DIR "/kemtutor.html", "kemtutor.html");
    TTestHooks hooks;
    QWidget frame;
    auto* frameEdit = new QLineEdit(&frame);
    frame.show();
    frameEdit->setFocus();
    const TReaction reaction = SilverChloride();
    TEquationText answerText;
    int points = -1;
    platform::WinHelp(&frame, "kemtutor.hlp", HELP_INDEX);
    platform::THelpViewer* before = OpenHelp();
    ASSERT_NE(before, nullptr);
    TEquationDialog dialog(&frame, reaction, CorrectEquation(reaction, TEquationMode::Plain), &answerText,
                           &points);
    hooks.ExpectDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        QTest::keyClick(d.focusWidget(), Qt::Key_F1);
        platform::THelpViewer* viewer = OpenHelp();
        ASSERT_EQ(viewer, before);
        EXPECT_EQ(viewer->windowHandle()->transientParent(), d.windowHandle());
        EXPECT_EQ(viewer->Page().fileName(), "kemtutor.html");
        EXPECT_EQ(viewer->Page().fragment(), "keyboard");
        auto* find = viewer->findChild<QLineEdit*>();
        find->setFocus();
        QTest::keyClick(viewer->windowHandle(), Qt::Key_A);
        EXPECT_EQ(find->text(), "a") << "the help window is not blocked";
        QTest::keyClick(frame.windowHandle(), Qt::Key_B);
        EXPECT_EQ(frameEdit->text(), "") << "the window behind the dialog is";
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    platform::WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
}

} // namespace
