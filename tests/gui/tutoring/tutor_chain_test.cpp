// The tutor behind the answer dialog's check, driven through the real dialogs.

#include "answer/gui/answer_window.h"
#include "answer/gui/equation_dialog.h"
#include "chem/notation.h"
#include "core/answer/keys.h"
#include "platform/help.h"
#include "platform/help_viewer.h"
#include "tutor_widgets.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "tutoring/gui/message_window.h"
#include "tutoring/gui/split_it_dialog.h"
#include "tutoring/gui/substance_dialog.h"
#include "tutoring/gui/tutor.h"
#include "working_folder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

using platform::Click;
using platform::TTestHooks;
using testing::Contains;
using testing::IsEmpty;

namespace {

// The answer dialog of one reaction with the tutor behind its check.
struct TQuestion {
    TReaction Reaction;
    TEquationText AnswerText;
    int Points = -1;
    TEquationDialog Dialog;

    explicit TQuestion(std::string_view correct)
        : Reaction(ReactionOf(correct)),
          Dialog(nullptr, Reaction, CorrectEquation(Reaction, TEquationMode::Plain), &AnswerText, &Points,
                 MakeTutor) {}
    TTestHooks* Hooks = nullptr;

    // Queues the student's answer and "&Check".
    void Answer(TTestHooks& hooks, std::string keys) {
        Hooks = &hooks;
        hooks.ExpectDialog([keys](QDialog& d) {
            PressKeys(d, TKeyboardDialog::Answer, keys);
            Click(d, IDOK);
        });
    }
    std::string Shown() { return EquationNotation(*Dialog.AnswerWindow->Equation()); }
    // Runs the answer dialog with every box answered OK; what it ends with.
    int Execute(TTestHooks& hooks, std::size_t boxes) {
        for (std::size_t i = 0; i < boxes; ++i)
            hooks.ExpectMessage(IDOK);
        const int code = Dialog.Execute();
        EXPECT_THAT(hooks.Problems(), IsEmpty());
        return code;
    }
};

// A student without a mouse answers a dialog from the keyboard alone.
void Key(QDialog& d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(&d);
    QWidget* focus = d.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

QString Focused(QDialog& d) {
    auto* button = qobject_cast<QAbstractButton*>(d.focusWidget());
    return button ? button->text() : QString();
}

// What the student does in one correction dialog of the question.
using TCorrection = std::function<void(TQuestion& question, QDialog& d)>;

// A wrong answer to "Ag+ + Cl- -> AgCl", corrected dialog by dialog until it is right.
struct TChain {
    const char* Name;
    const char* Keys;
    std::vector<TCorrection> Corrections;
    std::vector<std::string> Captions; // of the boxes, in turn
    const char* Told;                  // the text of one of them, or ""
    const char* Shown;                 // the answer at the end
};

const TChain Chains[] = {
    {"a wrong charge is fixed in its dialog, each choice judged at once",
     "Ag + Cl 1- -> Ag Cl",
     {[](TQuestion& question, QDialog& d) {
         EXPECT_NE(dynamic_cast<TChangeChargeDialog*>(&d), nullptr);
         EXPECT_EQ(d.windowTitle(), "Incorrect Charge");
         EXPECT_EQ(Description(&d), "The charge of Ag is not 0.\nSelect a different charge below:");
         QAccessibleInterface* list =
             QAccessible::queryAccessibleInterface(platform::ControlOf(d, TChangeChargeDialog::ChargeList));
         EXPECT_EQ(list->text(QAccessible::Name), "Charge of Ag");
         EXPECT_EQ(list->text(QAccessible::Value), "0");
         Choose(d, TChangeChargeDialog::ChargeList, "2+");
         EXPECT_EQ(list->text(QAccessible::Value), "2+");
         Click(d, IDOK); // Oops: written at once and shown
         EXPECT_EQ(question.Shown(), "Ag^2+ + Cl- -> AgCl");
         EXPECT_EQ(Description(&d).substr(0, 31), "The charge of Ag is not 2 plus.");
         Choose(d, TChangeChargeDialog::ChargeList, "1+");
         Click(d, IDOK);
     }},
     {"Oops", "Excellent", "Congratulations"},
     "Very good. 1+ is the correct charge.",
     "Ag+ + Cl- -> AgCl"},

    // AgNO3 is cut into its ions and the spectator deleted; the search for Cl stops at Ag, so
    // NaCl is re-entered as the chloride ion.
    {"the molecular form is dissociated, charged and completed",
     "Ag N O 3 + Na Cl -> Ag Cl",
     {[](TQuestion& question, QDialog& d) {
          auto& dialog = dynamic_cast<TSplitItDialog&>(d);
          EXPECT_THAT(Description(&d),
                      testing::StartsWith("Ag N O 3 is not a reactant in the correct net ionic equation.\n"));
          EXPECT_EQ(dialog.SplitWindow->cursor().shape(), Qt::IBeamCursor);
          Click(d, TSplitItDialog::DissociateButton); // no cut chosen yet
          // A click far to the right takes the place after the last symbol, which is refused.
          QTest::mouseClick(dialog.SplitWindow, Qt::LeftButton, {},
                            QPoint(dialog.SplitWindow->width() - 1, 5));
          EXPECT_EQ(Description(dialog.SplitWindow), "Ag N O 3, split after Ag N O 3");
          Click(d, TSplitItDialog::DissociateButton);
          for (int i = 0; i < 3; ++i)
              QTest::keyClick(dialog.SplitWindow, Qt::Key_Left);
          EXPECT_EQ(Description(dialog.SplitWindow), "Ag N O 3, split after Ag");
          Click(d, TSplitItDialog::DissociateButton);
          EXPECT_FALSE(platform::ControlOf(d, TSplitItDialog::DissociateButton)->isEnabled());
          Choose(d, TSplitItDialog::ChargeBox1, "1+");
          Choose(d, TSplitItDialog::ChargeBox2, "1-");
          EXPECT_EQ(Description(dialog.Species1Window), "Ag plus");
          EXPECT_EQ(Description(dialog.AnswerWindow), "Ag plus, plus N O 3 minus, plus Na Cl, yields Ag Cl");
          EXPECT_EQ(question.Shown(), "AgNO3 + NaCl -> AgCl"); // until OK
          Click(d, IDOK);
      },
      [](TQuestion& question, QDialog& d) {
          EXPECT_NE(dynamic_cast<TEditSubstanceDialog*>(&d), nullptr);
          EXPECT_FALSE(question.Dialog.isVisible());
          EXPECT_EQ(Description(&d),
                    "N O 3 minus is not a reactant. It should be reentered below or deleted.\n"
                    "Use the buttons above to create a replacement or click the delete key.");
          Click(d, DeleteButtonId);
      },
      [](TQuestion&, QDialog& d) {
          auto& dialog = dynamic_cast<TEditSubstanceDialog&>(d);
          EXPECT_EQ(Description(dialog.AnswerWindow), "Ag plus, plus Na Cl, yields Ag Cl");
          PressKeys(d, TKeyboardDialog::EditSubstance, "Cl 1-");
          EXPECT_EQ(Description(dialog.EditWindow), "Cl minus");
          Click(d, IDOK);
      }},
     {"Warning", "Warning", "Congratulations"},
     "This substance cannot be dissociated in this position.",
     "Ag+ + Cl- -> AgCl"},

    {"the missing substance is built while the answer dialog is hidden",
     "Ag 1+ + Cl 1-",
     {[](TQuestion& question, QDialog& d) {
         auto& dialog = dynamic_cast<TAddSubstanceDialog&>(d);
         EXPECT_FALSE(question.Dialog.isVisible());
         EXPECT_EQ(platform::ControlOf(d, DeleteButtonId), nullptr);
         EXPECT_EQ(Description(&d), "There is a product missing in this reaction.\n"
                                    "Use the buttons above to create a new substance.");
         PressKeys(d, TKeyboardDialog::AddSubstance, "Ag ( O H )");
         EXPECT_EQ(Description(dialog.EditWindow), "Ag open O H close");
         Click(d, UndoButtonId);
         Click(d, RestartButtonId);
         EXPECT_EQ(Description(dialog.EditWindow), "");
         PressKeys(d, TKeyboardDialog::AddSubstance, "Ag Cl");
         Click(d, IDOK);
     }},
     {"Congratulations"},
     "",
     "Ag+ + Cl- -> AgCl"},

    {"the charge, dissociation and wrong-substance dialogs are answered from the keyboard",
     "Na Cl + Ag 5+ -> Ag Cl",
     {[](TQuestion&, QDialog& d) {
          ASSERT_NE(dynamic_cast<TChangeChargeDialog*>(&d), nullptr);
          for (int i = 0; i < 4; ++i)
              Key(d, Qt::Key_Down); // 5+ down to 1+
          Key(d, Qt::Key_Return);
      },
      [](TQuestion&, QDialog& d) {
          auto& dialog = dynamic_cast<TSplitItDialog&>(d);
          EXPECT_EQ(d.focusWidget(), dialog.SplitWindow);
          Key(d, Qt::Key_Right);
          Key(d, Qt::Key_Right);
          EXPECT_EQ(Description(dialog.SplitWindow), "Na Cl, split after Na");
          for (int i = 0; i < 3; ++i)
              Key(d, Qt::Key_Tab); // past the answer and OK
          EXPECT_EQ(Focused(d), "&Dissociate");
          Key(d, Qt::Key_Space);
          Key(d, Qt::Key_Up); // 0 up to 1+
          Key(d, Qt::Key_Tab);
          Key(d, Qt::Key_Down); // 0 down to 1-
          EXPECT_EQ(Description(dialog.AnswerWindow), "Na plus, plus Cl minus, plus Ag plus, yields Ag Cl");
          Key(d, Qt::Key_Return);
      },
      [](TQuestion&, QDialog& d) {
          EXPECT_EQ(Focused(d), "&OK");
          for (int i = 0; i < 3; ++i)
              Key(d, Qt::Key_Tab);
          EXPECT_EQ(Focused(d), "&Delete") << "Na+ does not belong";
          Key(d, Qt::Key_Space);
      }},
     {"Excellent", "Congratulations"},
     "",
     "Cl- + Ag+ -> AgCl"},

    {"the missing-substance dialog is answered from the keyboard",
     "Ag 1+ -> Ag Cl",
     {[](TQuestion&, QDialog& d) {
         auto& dialog = dynamic_cast<TAddSubstanceDialog&>(d);
         EXPECT_EQ(Focused(d), "&OK");
         Key(d, Qt::Key_Tab, Qt::ShiftModifier);
         EXPECT_EQ(Focused(d), "H");
         for (Qt::Key key :
              {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
             Key(d, key);
         EXPECT_EQ(Focused(d), "Cl");
         Key(d, Qt::Key_Space);
         for (int i = 0; i < 3; ++i)
             Key(d, Qt::Key_Up);
         EXPECT_EQ(Focused(d), "1-");
         Key(d, Qt::Key_Space);
         EXPECT_EQ(Description(dialog.EditWindow), "Cl minus");
         EXPECT_EQ(Focused(d), "&OK") << "the full entry hands the focus on to the commands";
         Key(d, Qt::Key_Return);
     }},
     {"Congratulations"},
     "",
     "Ag+ + Cl- -> AgCl"},

    // Typing enters what the keys would, a refused character beeps, and Enter is "&OK" wherever
    // the focus is.
    {"the substance dialogs take typed formulas",
     "Na 1+ -> Ag Cl",
     {[](TQuestion& question, QDialog& d) {
          auto& dialog = dynamic_cast<TEditSubstanceDialog&>(d);
          TypeKeys(d, "Ag2\b+)");
          EXPECT_EQ(Description(dialog.EditWindow), "Ag plus");
          EXPECT_EQ(d.focusWidget(), dialog.EditWindow) << "typing leaves the buttons";
          EXPECT_EQ(question.Hooks->Beeps(), 1) << "for the refused )";
          Key(d, Qt::Key_Return);
      },
      [](TQuestion&, QDialog& d) {
          auto& dialog = dynamic_cast<TAddSubstanceDialog&>(d);
          Key(d, Qt::Key_Tab, Qt::ShiftModifier);
          EXPECT_EQ(Focused(d), "H");
          TypeKeys(d, "Cl-");
          EXPECT_EQ(Description(dialog.EditWindow), "Cl minus");
          Key(d, Qt::Key_Return);
      }},
     {"Congratulations"},
     "",
     "Ag+ + Cl- -> AgCl"},

    // The substance windows say "click the delete key": Delete presses "&Delete" and Backspace is
    // "&Undo", wherever the focus is.
    {"Backspace undoes and Delete deletes a substance that does not belong",
     "Na 1+ + Ag 1+ + Cl 1- -> Ag Cl",
     {[](TQuestion&, QDialog& d) {
         auto& dialog = dynamic_cast<TEditSubstanceDialog&>(d);
         Key(d, Qt::Key_Tab, Qt::ShiftModifier);
         Key(d, Qt::Key_Space);
         EXPECT_EQ(Description(dialog.EditWindow), "H");
         Key(d, Qt::Key_Backspace);
         EXPECT_EQ(Description(dialog.EditWindow), "");
         Key(d, Qt::Key_Delete);
     }},
     {"Congratulations"},
     "",
     "Ag+ + Cl- -> AgCl"},

    {"Backspace undoes and Delete deletes nothing in the missing-substance dialog",
     "Ag 1+ -> Ag Cl",
     {[](TQuestion&, QDialog& d) {
         auto& dialog = dynamic_cast<TAddSubstanceDialog&>(d);
         PressKeys(d, TKeyboardDialog::AddSubstance, "Cl 1-");
         Key(d, Qt::Key_Backspace);
         Key(d, Qt::Key_Delete); // there is nothing to delete here
         EXPECT_EQ(Description(dialog.EditWindow), "Cl");
         PressKeys(d, TKeyboardDialog::AddSubstance, "1-");
         Click(d, IDOK);
     }},
     {"Congratulations"},
     "",
     "Ag+ + Cl- -> AgCl"},
};

TEST(TutorChain, EachChainOfCorrectionsEndsInTheCorrectAnswerWithThreePoints) {
    for (const TChain& chain : Chains) {
        SCOPED_TRACE(chain.Name);
        TTestHooks hooks;
        TQuestion question("Ag+ + Cl- -> AgCl");
        question.Answer(hooks, chain.Keys);
        for (const TCorrection& correction : chain.Corrections)
            hooks.ExpectDialog([&question, &correction](QDialog& d) { correction(question, d); });
        EXPECT_EQ(question.Execute(hooks, chain.Captions.size()), IDOK);
        std::vector<std::string> captions, texts;
        for (const platform::TMessageRecord& message : hooks.Messages()) {
            captions.push_back(message.Caption);
            texts.push_back(message.Text);
            // F1 in the charge dialog's boxes opens the help about that dialog, and in the
            // congratulations the help about them.
            if (message.Caption == "Oops" || message.Caption == "Excellent") {
                EXPECT_EQ(message.HelpSection, "charge") << message.Caption;
            } else if (message.Caption == "Congratulations") {
                EXPECT_EQ(message.HelpSection, "congratulations");
            }
        }
        EXPECT_EQ(captions, chain.Captions);
        if (*chain.Told) {
            EXPECT_THAT(texts, Contains(chain.Told));
        }
        EXPECT_EQ(question.Shown(), chain.Shown);
        EXPECT_EQ(question.Points, 3);
    }
}

// F1 in each tutoring dialog opens the help at the part about that dialog.
TEST(TutorChain, F1OpensTheHelpAboutEachDialog) {
    TWorkingFolder folder;
    std::filesystem::copy_file(KEM_DATA_DIR "/kemtutor.html", "kemtutor.html");
    QFile document("kemtutor.html");
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(document.readAll());
    const std::pair<const char*, QString> cases[] = {
        {"Ag + Cl 1- -> Ag Cl", "charge"},
        {"Ag N O 3 + Cl 1- -> Ag Cl", "dissociate"},
        {"Na 1+ + Ag 1+ + Cl 1- -> Ag Cl", "wrongsubstance"},
        {"Ag 1+ -> Ag Cl", "missingsubstance"},
    };
    for (const auto& [keys, section] : cases) {
        TTestHooks hooks;
        TQuestion question("Ag+ + Cl- -> AgCl");
        question.Answer(hooks, keys);
        QString shown;
        hooks.ExpectDialog([&](QDialog& d) {
            Key(d, Qt::Key_F1);
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* viewer = qobject_cast<platform::THelpViewer*>(widget);
                    viewer && viewer->isVisible())
                    shown = viewer->Page().fragment();
            Click(d, IDCANCEL);
        });
        question.Execute(hooks, 0);
        EXPECT_EQ(shown, section) << keys;
        EXPECT_TRUE(html.contains("id=\"" + section + "\"")) << keys;
        platform::WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
    }
}

} // namespace
