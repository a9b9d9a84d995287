#include "app/frame.h"

#include "answer/gui/equation_dialog.h"
#include "editor/gui/react_window.h"
#include "environment.h"
#include "gui/press_keys.h"
#include "library/gui/load_reactions.h"
#include "library/gui/type_dialog.h"
#include "library/reaction_file.h"
#include "make_reaction.h"
#include "platform/help_viewer.h"
#include "platform/test_hooks.h"
#include "quiz/gui/quiz_window.h"
#include "quiz/gui/ticked_quiz_dialog.h"
#include "resources/accelerators.h"
#include "resources/commands.h"
#include "working_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <sys/stat.h>

using platform::TTestHooks;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> BarTexts(TFrame& frame) {
    std::vector<std::string> texts;
    for (QAction* action : frame.menuBar()->actions())
        texts.push_back(action->text().toStdString());
    return texts;
}

void WriteLibrary(int reactions) {
    TReactionList list;
    for (int i = 0; i < reactions; ++i)
        list.push_back(std::make_unique<TReaction>("Question", rtPrecipitation));
    ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
}

// Whatever stands in the library's place, the program starts in quiz mode after each window's load
// has said once what it could not read. A FIFO with no writer is not waited on.
TEST(Frame, StartsInQuizModeAfterEachLoadReportsALibraryItCannotReadWhole) {
    const struct {
        const char* Name;
        std::function<void()> Make; // what stands in the library's place
        const char* Caption;
        const char* Text;
        std::size_t Reactions; // loaded
    } cases[] = {
        {"no file", [] {}, "Information", "Cannot open kemtutor.rxn: No such file or directory", 0},
        {"a FIFO", [] { ASSERT_EQ(mkfifo(ReactionFileName, 0644), 0); }, "Information",
         "Cannot open kemtutor.rxn: not a regular file", 0},
        {"a folder", [] { std::filesystem::create_directory(ReactionFileName); }, "Information",
         "Cannot open kemtutor.rxn: Is a directory", 0},
        {"a library cut short in its third record",
         [] {
             WriteLibrary(3);
             std::filesystem::resize_file(ReactionFileName, 4 + 244 * 2 + 100);
         },
         "Warning",
         "The reaction file kemtutor.rxn is damaged: only its first 2 reactions could be read (the file "
         "ends after 2 of the 3 records its count claims).",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TWorkingFolder folder;
        c.Make();
        TTestHooks hooks;
        hooks.ExpectMessage(IDOK);
        hooks.ExpectMessage(IDOK);
        TFrame frame(nullptr, "Writing Kem Tutor Equations");
        ASSERT_EQ(hooks.Messages().size(), 2u);
        for (const platform::TMessageRecord& message : hooks.Messages()) {
            EXPECT_EQ(message.Text, c.Text);
            EXPECT_EQ(message.Caption, c.Caption);
            EXPECT_EQ(message.Icon, MB_ICONEXCLAMATION);
            EXPECT_EQ(message.Buttons, MB_OK);
        }
        EXPECT_EQ(frame.ReactWindow->Editor.Reactions.size(), c.Reactions);
        EXPECT_EQ(frame.QuizWindow->Quiz.ReactionList.size(), c.Reactions);
        EXPECT_EQ(frame.windowTitle(), "Writing Kem Tutor Equations");
        EXPECT_EQ(frame.centralWidget()->findChild<TQuizWindow*>(), frame.QuizWindow);
        EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
        EXPECT_FALSE(frame.ReactWindow->isVisibleTo(&frame));
        EXPECT_THAT(BarTexts(frame), ElementsAre("&Kem Tutor", "&Edit Reactions", "&Help"));
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
}

// The first save after a damaged load keeps the file as found, never over an earlier copy, and
// says where; later saves keep nothing more.
TEST(Frame, TheFirstSaveAfterADamagedLoadKeepsTheDamagedFile) {
    TWorkingFolder folder;
    WriteLibrary(3);
    std::filesystem::resize_file(ReactionFileName, 4 + 244 * 2 + 100);
    std::ofstream("kemtutor.rxn.damaged") << "an earlier copy";
    const std::string damaged = ReadFileText(ReactionFileName);
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    hooks.ExpectMessage(IDOK);
    TFrame frame(nullptr, "Writing Kem Tutor Equations");

    hooks.ExpectMessage(IDOK);
    SaveReactions(frame.Library, frame.ReactWindow->Editor.Reactions, TSaveMode::IfUnchanged, nullptr);
    ASSERT_EQ(hooks.Messages().size(), 3u);
    EXPECT_EQ(hooks.Messages()[2].Text, "The damaged reaction file was kept as kemtutor.rxn.damaged-2.");
    EXPECT_EQ(hooks.Messages()[2].Caption, "Information");
    EXPECT_EQ(ReadFileText("kemtutor.rxn.damaged-2"), damaged);
    EXPECT_EQ(ReadFileText("kemtutor.rxn.damaged"), "an earlier copy");
    EXPECT_EQ(std::filesystem::file_size(ReactionFileName), 4u + 244 * 2);

    SaveReactions(frame.Library, frame.ReactWindow->Editor.Reactions, TSaveMode::IfUnchanged, nullptr);
    EXPECT_EQ(hooks.Messages().size(), 3u);
    // The library, its lock file and the two copies.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 4);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// Leaving edit mode says nothing, whether or not anything was changed, and the next quiz asks from
// the library as the list holds it, an edit of this visit included.
TEST(Frame, SwitchesModesWithoutAWordAndTheQuizAsksFromTheEditedLibrary) {
    TWorkingFolder folder;
    WriteLibrary(2);
    TEnvironmentVariable dataHome("XDG_DATA_HOME", (std::filesystem::current_path() / "data").string());
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frame.Command(CM_EDITREACTIONS);
        EXPECT_THAT(BarTexts(frame),
                    ElementsAre("&Kem Tutor", "&Edit", "&Start Reactions", "&Display", "&Help"));
        EXPECT_TRUE(frame.ReactWindow->isVisibleTo(&frame));
        EXPECT_FALSE(frame.QuizWindow->isVisibleTo(&frame));
        if (round == 1) {
            TReactionEditor& editor = frame.ReactWindow->Editor;
            TEdit change(TEdit::TKind::Change, *editor.ListedReactions[1]);
            change.Changed = true;
            std::strcpy(change.Form.Question, "Edited question");
            change.Types = {0, 0, 1, 0, 0};
            editor.Apply(change, editor.ListedReactions[1]);
        }
        frame.Command(CM_STARTREACTIONS);
        EXPECT_THAT(BarTexts(frame), ElementsAre("&Kem Tutor", "&Edit Reactions", "&Help"));
        EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
    }
    EXPECT_TRUE(hooks.Messages().empty());

    hooks.ExpectDialog([](QDialog& d) {
        platform::ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(rtRedox))->setChecked(true);
        platform::Click(d, IDOK);
    });
    std::string asked;
    hooks.ExpectDialog([&asked](QDialog& d) {
        asked = dynamic_cast<TEquationDialog&>(d).Reaction.Question;
        platform::Click(d, IDCANCEL);
    });
    frame.QuizWindow->CmStart();
    EXPECT_EQ(asked, "Edited question");
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

// "Quiz the Ticked Questions" asks, over edit mode, how to quiz the ticked questions; OK changes to
// quiz mode and asks exactly those, in the list's order (grouped by type, not the file's) or
// shuffled, under the name given. Cancel stays in edit mode, and with nothing ticked it says so and
// starts nothing.
TEST(Frame, QuizTheTickedQuestionsAsksExactlyTheTickedInTheOrderChosen) {
    const struct {
        const char* Name;
        std::vector<std::size_t> TickedRows;
        int Ends; // the button that closes the dialog; 0 for none shown
        int Order;
        std::vector<std::string> Asked; // in order, or as a set when shuffled
    } cases[] = {
        {"nothing ticked", {}, 0, 0, {}},
        {"cancelled", {2, 0}, IDCANCEL, TTickedQuizDialog::ListOrderId, {}},
        {"the list's order", {2, 0, 3}, IDOK, TTickedQuizDialog::ListOrderId, {"P1", "B", "R"}},
        {"shuffled", {2, 0, 3}, IDOK, TTickedQuizDialog::ShuffledId, {"B", "P1", "R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TWorkingFolder folder;
        TReactionList list;
        for (const auto& [question, type] :
             {std::pair{"B", rtAcidBase}, {"P1", rtPrecipitation}, {"P2", rtPrecipitation}, {"R", rtRedox}})
            list.push_back(MakeReaction(question, type, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}));
        ASSERT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
        TEnvironmentVariable dataHome("XDG_DATA_HOME", (std::filesystem::current_path() / "data").string());
        TTestHooks hooks;
        TFrame frame(nullptr, "Writing Kem Tutor Equations");
        frame.Command(CM_EDITREACTIONS);
        for (std::size_t row : c.TickedRows)
            frame.ReactWindow->Editor.SetTicked(row, true);
        if (c.Ends == 0)
            hooks.ExpectMessage(IDOK);
        else
            hooks.ExpectDialog([&c](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Quiz the Ticked Questions");
                QStringList texts;
                for (const QLabel* label : d.findChildren<QLabel*>())
                    texts << label->text();
                EXPECT_TRUE(texts.contains(
                    QString("The quiz asks the %1 ticked questions.").arg(c.TickedRows.size())));
                platform::ControlOf<QLineEdit>(d, TTickedQuizDialog::NameId)->setText("  Ana   B. ");
                platform::Click(d, c.Order);
                // A shuffled quiz is also a balanced one here: the equation needs no coefficient.
                platform::ControlOf<QCheckBox>(d, TTickedQuizDialog::BalancedId)
                    ->setChecked(c.Order == TTickedQuizDialog::ShuffledId);
                platform::Click(d, c.Ends);
            });
        std::vector<std::string> asked;
        for (std::size_t question = 0; question < c.Asked.size(); ++question) {
            hooks.ExpectDialog([&asked, &frame](QDialog& d) {
                EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
                asked.push_back(dynamic_cast<TEquationDialog&>(d).Reaction.Question);
                PressKeys(d, TKeyboardDialog::Answer, "Ag 1+ + Cl 1- -> Ag Cl");
                platform::Click(d, IDOK);
            });
            hooks.ExpectMessage(IDOK); // Congratulations
        }
        if (!c.Asked.empty()) {
            hooks.ExpectMessage(IDOK); // all done
            hooks.ExpectMessage(IDOK); // the summary
        }
        frame.Command(CM_QUIZTICKED);
        EXPECT_THAT(hooks.Problems(), IsEmpty());
        EXPECT_EQ(frame.QuizWindow->isVisibleTo(&frame), c.Ends == IDOK);
        if (c.Ends == 0) {
            ASSERT_EQ(hooks.Messages().size(), 1u);
            EXPECT_EQ(hooks.Messages()[0].Text, NothingTickedText);
            EXPECT_EQ(hooks.Messages()[0].Caption, "Information");
        }
        if (c.Order == TTickedQuizDialog::ShuffledId) {
            EXPECT_THAT(asked, testing::UnorderedElementsAreArray(c.Asked));
        } else {
            EXPECT_EQ(asked, c.Asked);
        }
        if (c.Ends == IDOK) {
            EXPECT_EQ(frame.QuizWindow->Quiz.Name, "Ana B.");
            EXPECT_EQ(frame.QuizWindow->Quiz.Mode, c.Order == TTickedQuizDialog::ShuffledId
                                                       ? TEquationMode::Balanced
                                                       : TEquationMode::Plain);
        }
    }
}

TEST(Frame, MenuCommandsAreOfferedToTheCurrentClientThenTheFrame) {
    TWorkingFolder folder;
    WriteLibrary(1);
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // In quiz mode F3 starts a quiz, and the editing keys belong to nobody.
    hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select Reaction Types");
        platform::Click(d, IDCANCEL);
    });
    QTest::keyClick(&frame, Qt::Key_F3);
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_F4, Qt::Key_Delete})
        QTest::keyClick(&frame, key);
    frame.menuBar()->actions()[1]->trigger();
    EXPECT_TRUE(frame.ReactWindow->isVisibleTo(&frame));
    // In edit mode F3 belongs to nobody: no dialog opens.
    QTest::keyClick(&frame, Qt::Key_F3);
    // Ctrl+F puts the focus in the list's find field.
    QTest::keyClick(&frame, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(frame.ReactWindow->FindBar->Edit->hasFocus());
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_TRUE(hooks.Messages().empty());
}

// The command ids on the bar and in its pop-ups.
std::set<int> MenuCommands(const QMenuBar& bar) {
    std::set<int> commands;
    for (const QAction* action : bar.findChildren<QAction*>())
        if (!action->menu() && !action->isSeparator())
            commands.insert(action->data().toInt());
    return commands;
}

// Each command on a mode's bar has a handler in that mode, and a shortcut whose command the bar
// does not offer belongs to nobody there. Whatever a command opens is cancelled.
TEST(Frame, EveryCommandOnAModesMenuReachesAHandlerInThatMode) {
    TWorkingFolder folder;
    WriteLibrary(1); // so that Change and Delete are enabled
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    const struct {
        const char* Name;
        QWidget* Client;
        int Leave;
    } modes[] = {{"quiz", frame.QuizWindow, CM_EDITREACTIONS},
                 {"edit", frame.ReactWindow, CM_STARTREACTIONS}};
    std::set<int> everyCommand;
    for (const auto& mode : modes) {
        ASSERT_TRUE(mode.Client->isVisibleTo(&frame)) << mode.Name;
        const std::set<int> commands = MenuCommands(*frame.menuBar());
        ASSERT_TRUE(commands.contains(mode.Leave)) << mode.Name;
        everyCommand.insert(commands.begin(), commands.end());
        for (int command : commands)
            if (command != mode.Leave) {
                EXPECT_TRUE(frame.Command(command)) << mode.Name << " " << command;
                (void)hooks.Problems(); // the dialogs it opened, cancelled
            }
        for (const TAccelerator& accelerator : Accelerators)
            if (!commands.contains(accelerator.Command)) {
                EXPECT_FALSE(frame.Command(accelerator.Command)) << mode.Name << " " << accelerator.Command;
            }
        EXPECT_TRUE(frame.Command(mode.Leave)) << mode.Name;
        (void)hooks.Problems();
    }
    EXPECT_TRUE(frame.QuizWindow->isVisibleTo(&frame));
    for (const TAccelerator& accelerator : Accelerators)
        EXPECT_TRUE(everyCommand.contains(accelerator.Command))
            << "a shortcut of no menu: " << accelerator.Command;
    frame.CanClose();
}

// The help viewers on the screen.
std::vector<platform::THelpViewer*> ShownHelp() {
    std::vector<platform::THelpViewer*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<platform::THelpViewer*>(widget); viewer && viewer->isVisible())
            shown.push_back(viewer);
    return shown;
}

// F1 in each dialog of the ticks opens the help at the part about it.
TEST(Frame, F1InTheDialogsOfTheTicksOpensTheirPartOfTheHelp) {
    TWorkingFolder folder;
    WriteLibrary(2);
    std::filesystem::copy_file(KEM_DATA_DIR "/kemtutor.html", "kemtutor.html");
    const std::string html = ReadFileText("kemtutor.html");
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    frame.Command(CM_EDITREACTIONS);
    frame.ReactWindow->Editor.SetTicked(0, true);
    const struct {
        int Command;
        const char* Section;
    } cases[] = {{CM_QUIZTICKED, "quizticked"}, {CM_SAVETICKEDSET, "ticksets"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Section);
        hooks.ExpectDialog([&c](QDialog& d) {
            QTest::keyClick(&d, Qt::Key_F1);
            const std::vector<platform::THelpViewer*> shown = ShownHelp();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->Page().fragment(), c.Section);
            platform::Click(d, IDCANCEL);
        });
        frame.Command(c.Command);
        EXPECT_NE(html.find(std::string("id=\"") + c.Section + "\""), std::string::npos);
    }
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    frame.close();
}

TEST(Frame, ClosingTheFrameClosesTheHelpItOpened) {
    TWorkingFolder folder;
    WriteLibrary(1);
    std::ofstream("kemtutor.html") << "<html><body><h1>Kem Tutor Help</h1></body></html>";
    TTestHooks hooks;
    TFrame frame(nullptr, "Writing Kem Tutor Equations");
    EXPECT_FALSE(frame.HelpIndexOpen);
    frame.Command(CM_HELPINDEX);
    frame.Command(CM_USINGHELP);
    EXPECT_TRUE(frame.HelpIndexOpen);
    EXPECT_TRUE(frame.UsingHelpOpen);
    EXPECT_EQ(ShownHelp().size(), 2u);
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_THAT(ShownHelp(), IsEmpty());
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(Frame, F1OpensTheHelpIndexInEitherMode) {
    const struct {
        const char* Name;
        int Enter; // the command that enters the mode, 0 for the mode the program starts in
    } modes[] = {{"quiz", 0}, {"edit", CM_EDITREACTIONS}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.Name);
        TWorkingFolder folder;
        WriteLibrary(1);
        std::ofstream("kemtutor.html") << "<html><body><h1>Kem Tutor Help</h1></body></html>";
        TTestHooks hooks;
        TFrame frame(nullptr, "Writing Kem Tutor Equations");
        if (mode.Enter)
            frame.Command(mode.Enter);
        frame.show();
        QApplication::setActiveWindow(&frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F1);
        EXPECT_TRUE(frame.HelpIndexOpen);
        const std::vector<platform::THelpViewer*> shown = ShownHelp();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->FileName(), "kemtutor.hlp");
        EXPECT_TRUE(frame.close());
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
}

TEST(Frame, AFailedSaveSaysWhyAndKeepsNothingHalfWritten) {
    TWorkingFolder folder;
    std::filesystem::create_directory(ReactionFileName); // a file that cannot be replaced
    TTestHooks hooks;
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Question", rtRedox));
    hooks.ExpectMessage(IDOK);
    TLibraryFile file;
    SaveReactions(file, list, TSaveMode::Overwrite, nullptr);
    ASSERT_EQ(hooks.Messages().size(), 1u);
    // Its reason first, and no other.
    EXPECT_EQ(
        hooks.Messages()[0].Text,
        "cannot save over kemtutor.rxn, which cannot be read: Is a directory\n\nThe file was not changed.");
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(hooks.Messages()[0].Icon, MB_ICONEXCLAMATION);
    EXPECT_TRUE(std::filesystem::is_directory(ReactionFileName));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

} // namespace
