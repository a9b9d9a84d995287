#include "quiz/gui/quiz_window.h"

#include "answer/gui/answer_window.h"
#include "answer/gui/equation_dialog.h"
#include "answer/keyboard_layout.h"
#include "assistant/generate.h"
#include "chem/spoken.h"
#include "core/answer/keys.h"
#include "environment.h"
#include "gui/press_keys.h"
#include "gui/tutoring/tutor_widgets.h"
#include "library/gui/load_reactions.h"
#include "library/gui/type_dialog.h"
#include "library/reaction_file.h"
#include "library/settings.h"
#include "make_reaction.h"
#include "platform/test_hooks.h"
#include "quiz/gui/practice_dialog.h"
#include "quiz/gui/result_window.h"
#include "quiz/gui/ticked_quiz_dialog.h"
#include "resources/commands.h"
#include "results/results_reader.h"
#include "tutoring/gui/change_charge_dialog.h"
#include "working_folder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

using platform::Click;
using platform::ControlOf;
using platform::TTestHooks;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

void Add(TReactionList& list, const char* question, int type, std::vector<TMadeSubstance> reactants,
         std::vector<TMadeSubstance> products) {
    list.push_back(MakeReaction(question, type, std::move(reactants), std::move(products)));
}

// A precipitation, an acid-base and a miscellaneous reaction.
TReactionList ThreeReactions() {
    TReactionList list;
    Add(list, "AgNO3(aq) + NaCl(aq) ->", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}});
    Add(list, "HCl(aq) + NaOH(aq) ->", rtAcidBase, {{"H", 1}, {"OH", -1}}, {{"H2O", 0}});
    Add(list, "Zn(s) + CuSO4(aq) ->", rtMiscellaneous, {{"Zn", 0}, {"Cu", 2}}, {{"Zn", 2}, {"Cu", 0}});
    return list;
}

// A working folder of its own with list as its reaction library.
struct TLibraryFolder : TWorkingFolder {
    explicit TLibraryFolder(const TReactionList& list) {
        EXPECT_TRUE(WriteReactionFile(ReactionFileName, list).Sound);
    }
};

// A quiz window over list, its dialogs and boxes scripted by Hooks.
struct TQuizSetup {
    explicit TQuizSetup(const TReactionList& list = ThreeReactions()) : Folder(list) {}
    TLibraryFolder Folder;
    // The user's data folder, where the name is kept, inside the working folder.
    TEnvironmentVariable DataHome{"XDG_DATA_HOME", (std::filesystem::current_path() / "data").string()};
    TTestHooks Hooks;
    TLibraryFile File;
    TQuizWindow Window{nullptr, File};
};

void Type(QDialog& dialog, const std::string& keys) { PressKeys(dialog, TKeyboardDialog::Answer, keys); }

// The result dialog, its lines read into lines, as a screen reader reads them too (formulas in
// words); then OK.
void ExpectResult(TTestHooks& hooks, QStringList& lines) {
    hooks.ExpectDialog([&lines](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Sorry, you are incorrect");
        for (const std::string& line : dynamic_cast<TResultWindow&>(d).Layout().Lines)
            lines << QString::fromStdString(line);
        EXPECT_EQ(d.accessibleDescription(), QString::fromStdString(Spoken(lines.join('\n').toStdString())));
        Click(d, IDOK);
    });
}

void ChooseTypes(TTestHooks& hooks, std::vector<int> types) {
    hooks.ExpectDialog([types](QDialog& d) {
        for (int type : types)
            ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(type))->setChecked(true);
        Click(d, IDOK);
    });
}

std::string QuestionOf(QDialog& d) { return dynamic_cast<TEquationDialog&>(d).Reaction.Question; }

// The quizzes recorded in the results folder beside the library.
std::vector<TQuizRecord> QuizzesRecorded() {
    std::vector<TQuizRecord> quizzes;
    std::vector<std::string> files;
    std::vector<TSkippedFile> skipped;
    std::string reason;
    EXPECT_TRUE(ListResultsFolder(DefaultResultsFolder, files, skipped, reason)) << reason;
    ReadResultsFiles(
        files, [&](const std::string&, const TQuizRecord& q) { quizzes.push_back(q); }, skipped);
    return quizzes;
}

TEST(QuizWindow, AsksOnlyTheChosenTypesAndCongratulatesRightAnswersInAnyOrder) {
    TQuizSetup quiz;
    ChooseTypes(quiz.Hooks, {rtPrecipitation, rtMiscellaneous});
    std::vector<std::string> asked;
    std::vector<QString> places; // shown above the answer, and read first
    for (int question = 0; question < 2; ++question) {
        quiz.Hooks.ExpectDialog([&](QDialog& d) {
            asked.push_back(QuestionOf(d));
            for (const QLabel* label : d.findChildren<QLabel*>())
                if (label->text().startsWith("Question ") && label->isVisible() &&
                    label->geometry().bottom() < dynamic_cast<TEquationDialog&>(d).AnswerWindow->y())
                    places.push_back(label->text());
            ASSERT_FALSE(places.empty());
            EXPECT_TRUE(d.accessibleDescription().startsWith(places.back() + "\n"));
            if (asked.back() == "AgNO3(aq) + NaCl(aq) ->")
                Type(d, "Cl 1- + Ag 1+ -> Ag Cl");
            else
                Type(d, "Cu 2+ + Zn -> Cu + Zn 2+");
            Click(d, IDOK);
        });
        quiz.Hooks.ExpectMessage(IDOK);
    }
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Hooks.ExpectMessage(IDOK); // the summary
    quiz.Window.CmStart();

    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    std::sort(asked.begin(), asked.end());
    EXPECT_THAT(asked, ElementsAre("AgNO3(aq) + NaCl(aq) ->", "Zn(s) + CuSO4(aq) ->"));
    EXPECT_THAT(places,
                ElementsAre("Question 1 of 2 · 0 points so far", "Question 2 of 2 · 3 points so far"));
    ASSERT_EQ(quiz.Hooks.Messages().size(), 4u);
    EXPECT_EQ(quiz.Hooks.Messages()[0].Text, "Very good, you have the correct net ionic equation.");
    EXPECT_EQ(quiz.Hooks.Messages()[0].Caption, "Congratulations");
    EXPECT_EQ(quiz.Hooks.Messages()[0].Icon, MB_ICONEXCLAMATION);
    EXPECT_EQ(quiz.Hooks.Messages()[2].Text,
              "You have completed all of the reactions or there are no reactions in "
              "the chosen categories");
    EXPECT_EQ(quiz.Hooks.Messages()[2].Caption, "Information");
    EXPECT_EQ(quiz.Hooks.Messages()[3].Caption, "Quiz Summary");
    EXPECT_EQ(
        quiz.Hooks.Messages()[3].Text,
        "Your questions by reaction type:\n"
        "Precipitation: 1 asked, 1 right at the first check, 0 led to 3 by the tutor, 0 ended below 3.\n"
        "Miscellaneous: 1 asked, 1 right at the first check, 0 led to 3 by the tutor, 0 ended below 3.");
    EXPECT_EQ(quiz.Window.accessibleDescription(), "You have scored 6 out of 6 points.");
    // F1 in the congratulations and in the summary opens the help where each is explained.
    QFile document(KEM_DATA_DIR "/kemtutor.html");
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const std::string html = document.readAll().toStdString();
    for (std::size_t i : {0u, 3u}) {
        const std::string& section = quiz.Hooks.Messages()[i].HelpSection;
        EXPECT_EQ(section, i == 0 ? "congratulations" : "summary");
        EXPECT_NE(html.find("id=\"" + section + "\""), std::string::npos) << section;
    }
    EXPECT_EQ(quiz.Hooks.Messages()[2].HelpSection, "");
}

// A "no reaction" question: the key earns 3 and the congratulations say why nothing reacts; an
// equation is told the same and ends in the result with "no reaction" as the correct answer.
TEST(QuizWindow, ANoReactionQuestionIsAnsweredWithItsKey) {
    TReactionList list;
    list.push_back(MakeReaction("NaCl(aq) + KNO3(aq) ->", "NaCl + KNO3 -> NR"));
    TQuizSetup quiz(list);
    const std::string stay = "These substances do not react: all their ions stay in solution.";
    ChooseTypes(quiz.Hooks, {rtPrecipitation});
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        Click(d, KeyId(TKeyboardDialog::Answer, "No Reaction"));
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectMessage(IDOK); // Congratulations
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Hooks.ExpectMessage(IDOK); // the summary
    quiz.Window.CmStart();
    ASSERT_EQ(quiz.Hooks.Messages().size(), 3u);
    EXPECT_EQ(quiz.Hooks.Messages()[0].Text, "Very good, you have the correct net ionic equation.\n" + stay);

    ChooseTypes(quiz.Hooks, {rtPrecipitation});
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        Type(d, "Na 1+ + Cl 1- -> Na Cl");
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectMessage(IDOK); // why nothing reacts
    QStringList lines;
    ExpectResult(quiz.Hooks, lines);
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Hooks.ExpectMessage(IDOK); // the summary
    quiz.Window.CmStart();
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    ASSERT_EQ(quiz.Hooks.Messages().size(), 6u);
    EXPECT_EQ(quiz.Hooks.Messages()[3].Text, stay);
    EXPECT_EQ(quiz.Hooks.Messages()[3].Caption, "Oops");
    EXPECT_THAT(lines.mid(0, 5), ElementsAre("NaCl(aq) + KNO3(aq) ->", "Your Answer :", "Na+ + Cl- -> NaCl",
                                             "Correct Answer :", "NaCl + KNO3 -> NR"));
}

TEST(QuizWindow, AQuizWithNothingChosenLeavesNoScoreLineToReadOrSee) {
    TQuizSetup quiz;
    ChooseTypes(quiz.Hooks, {rtMiscellaneous});
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        Type(d, "Cu 2+ + Zn -> Cu + Zn 2+");
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectMessage(IDOK); // Congratulations
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Hooks.ExpectMessage(IDOK); // the summary
    quiz.Window.CmStart();
    ASSERT_EQ(quiz.Window.accessibleDescription(), "You have scored 3 out of 3 points.");

    ChooseTypes(quiz.Hooks, {});
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Window.CmStart();
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    EXPECT_EQ(quiz.Window.Quiz.ScoreLine(), "") << "nothing is painted";
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&quiz.Window);
    EXPECT_EQ(readable->text(QAccessible::Description), "");
    EXPECT_EQ(readable->text(QAccessible::Name), QuizPrompt);
}

// An answer below 3 ends in the result and the score line with the same totals. "&Answer" in a
// tutoring dialog ends the tutoring with the answer as it stands, a wrong choice written at once.
TEST(QuizWindow, AnswerInATutoringDialogShowsTheResultAsLastEditedAndTheSameTotals) {
    const struct {
        int Type;
        const char* Keys;
        TTestHooks::THandler Tutoring;
        std::vector<std::string> Captions; // of the boxes, all answered OK
        std::vector<const char*> Lines;    // of the result
        const char* Summary;               // the line of the question's type
        const char* FirstAnswer;           // recorded in the results, with the corrections
        unsigned Corrections;
    } cases[] = {
        {rtMiscellaneous,
         "Zn + Cu 2+ -> Zn 2+",
         [](QDialog& d) {
             EXPECT_EQ(d.windowTitle(), "Click on the buttons to change the formula."); // the missing Cu
             Click(d, IDCANCEL);
         },
         {"Information", "Quiz Summary"},
         {"Zn(s) + CuSO4(aq) ->", "Your Answer :", "Zn + Cu^2+ -> Zn^2+",
          "Correct Answer :", "Zn + Cu^2+ -> Zn^2+ + Cu", "You earn 2 out of 3 on this question.",
          "You now have 2 total points out of 3."},
         "Miscellaneous: 1 asked, 0 right at the first check, 0 led to 3 by the tutor, 1 ended below 3.",
         "Zn + Cu^2+ -> Zn^2+",
         crMissingSubstance},
        {rtPrecipitation,
         "Ag + Cl 1- -> Ag Cl",
         [](QDialog& d) {
             EXPECT_EQ(d.windowTitle(), "Incorrect Charge");
             Choose(d, TChangeChargeDialog::ChargeList, "2+");
             Click(d, IDOK);
             Click(d, IDCANCEL);
         },
         {"Oops", "Information", "Quiz Summary"},
         {"AgNO3(aq) + NaCl(aq) ->", "Your Answer :", "Ag^2+ + Cl- -> AgCl",
          "Correct Answer :", "Ag+ + Cl- -> AgCl", "You earn 2 out of 3 on this question.",
          "You now have 2 total points out of 3."},
         "Precipitation: 1 asked, 0 right at the first check, 0 led to 3 by the tutor, 1 ended below 3.",
         "Ag + Cl- -> AgCl",
         crCharge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        TQuizSetup quiz;
        ChooseTypes(quiz.Hooks, {c.Type});
        quiz.Hooks.ExpectDialog([&c](QDialog& d) {
            Type(d, c.Keys);
            Click(d, IDOK);
        });
        quiz.Hooks.ExpectDialog(c.Tutoring);
        for (std::size_t i = 0; i < c.Captions.size(); ++i)
            quiz.Hooks.ExpectMessage(IDOK);
        QStringList lines;
        ExpectResult(quiz.Hooks, lines);
        quiz.Window.CmStart();

        EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
        std::vector<std::string> captions;
        for (const platform::TMessageRecord& message : quiz.Hooks.Messages())
            captions.push_back(message.Caption);
        EXPECT_EQ(captions, c.Captions);
        EXPECT_EQ(quiz.Hooks.Messages().back().Text,
                  std::string("Your questions by reaction type:\n") + c.Summary);
        EXPECT_THAT(lines, ElementsAreArray(c.Lines));
        EXPECT_EQ(quiz.Window.accessibleDescription(), "You have scored 2 out of 3 points.");
        // The results folder beside the library holds the question as the student did it.
        const std::vector<TQuizRecord> quizzes = QuizzesRecorded();
        ASSERT_EQ(quizzes.size(), 1u);
        EXPECT_EQ(quizzes[0].Name, NoName);
        ASSERT_EQ(quizzes[0].Questions.size(), 1u);
        const TQuestionRecord& recorded = quizzes[0].Questions[0];
        EXPECT_EQ(recorded.FirstAnswer, c.FirstAnswer);
        EXPECT_EQ(recorded.FirstPoints, 2);
        EXPECT_EQ(recorded.FinalPoints, 2);
        EXPECT_TRUE(recorded.Tutored);
        EXPECT_EQ(recorded.Corrections, c.Corrections);
        EXPECT_TRUE(recorded.AskedForAnswer);
    }
}

// A balanced quiz shows the balanced correct equation: in the result after "&Answer" in the balance
// window, drawn with its coefficient, and in the congratulations; its summary says the mode.
TEST(QuizWindow, ABalancedQuizShowsTheBalancedEquationInTheResultAndTheCongratulations) {
    const struct {
        const char* Keys;
        bool GivesUp;
    } cases[] = {
        {"Fe 3+ + O H 1- -> Fe ( O H ) 3", true},
        {"Fe 3+ + 3 O H 1- -> Fe ( O H ) 3", false},
    };
    TReactionList list;
    Add(list, "Fe(NO3)3(aq) + NaOH(aq) ->", rtPrecipitation, {{"Fe", 3}, {"OH", -1}}, {{"Fe(OH)3", 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        TQuizSetup quiz(list);
        quiz.Hooks.ExpectDialog([](QDialog& d) {
            ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(rtPrecipitation))->setChecked(true);
            ControlOf<QCheckBox>(d, TTypeDialog::BalancedId)->setChecked(true);
            Click(d, IDOK);
        });
        quiz.Hooks.ExpectDialog([&c](QDialog& d) {
            PressKeys(d, TKeyboardDialog::BalancedAnswer, c.Keys);
            Click(d, IDOK);
        });
        QStringList lines;
        bool coefficientDrawn = false;
        if (c.GivesUp) {
            quiz.Hooks.ExpectDialog([](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Balance the Equation");
                Click(d, IDCANCEL);
            });
            quiz.Hooks.ExpectDialog([&](QDialog& d) {
                const auto& result = dynamic_cast<TResultWindow&>(d);
                for (const std::string& line : result.Layout().Lines)
                    lines << QString::fromStdString(line);
                for (const TResultItem& item : result.Layout().Items)
                    coefficientDrawn |= item.Text == "3\u2009" && item.Font == TResultFont::Formula;
                Click(d, IDOK);
            });
        } else {
            quiz.Hooks.ExpectMessage(IDOK);
        }
        quiz.Hooks.ExpectMessage(IDOK); // all done
        quiz.Hooks.ExpectMessage(IDOK); // the summary
        quiz.Window.CmStart();

        EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
        const std::vector<platform::TMessageRecord>& messages = quiz.Hooks.Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_THAT(messages.back().Text,
                    testing::EndsWith("\nThe equations were written balanced, with their coefficients."));
        if (c.GivesUp) {
            EXPECT_THAT(lines,
                        ElementsAre("Fe(NO3)3(aq) + NaOH(aq) ->", "Your Answer :", "Fe^3+ + OH- -> Fe(OH)3",
                                    "Correct Answer :", "Fe^3+ + 3 OH- -> Fe(OH)3",
                                    "You earn 2 out of 3 on this question.",
                                    "You now have 2 total points out of 3."));
            EXPECT_TRUE(coefficientDrawn);
        } else {
            EXPECT_EQ(messages[0].Caption, "Congratulations");
            EXPECT_EQ(messages[0].Text, "Very good, you have the correct net ionic equation.\n"
                                        "Fe\u00B3\u207A + 3\u2009OH\u207B -> Fe(OH)\u2083");
        }
    }
}

// A class folder the teacher named but that is not there is told once as the quiz starts, and
// the quiz goes on.
TEST(QuizWindow, AResultsFolderThatCannotBeWrittenIsToldAsTheQuizStarts) {
    TQuizSetup quiz;
    ASSERT_TRUE(NameResultsFolder(ReactionFileName, "/nonexistent/class").Sound);
    ChooseTypes(quiz.Hooks, {rtMiscellaneous});
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Hooks.ExpectDialog([](QDialog& d) { Click(d, IDCANCEL); });
    quiz.Window.CmStart();
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    ASSERT_EQ(quiz.Hooks.Messages().size(), 1u);
    EXPECT_EQ(quiz.Hooks.Messages()[0].Text,
              "Results cannot be saved: cannot open the folder /nonexistent/class: "
              "No such file or directory. The quiz goes on without them.");
    EXPECT_EQ(quiz.Hooks.Messages()[0].Caption, "Warning");
}

// The summary of a quiz with a question missed offers "&Practise the Missed", which asks that
// question again in a quiz of its own; the practice, all right, does not offer it.
TEST(QuizWindow, PractiseTheMissedAsksTheMissedQuestionAgain) {
    TQuizSetup quiz;
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(ControlOf<QCheckBox>(d, TTypeDialog::MissedId)->text(),
                  "Only questions I have &missed before");
        ControlOf<QCheckBox>(d, TTypeDialog::TypeButtonId(rtMiscellaneous))->setChecked(true);
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        Type(d, "Zn + Cu 2+ -> Zn 2+");
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectDialog([](QDialog& d) { Click(d, IDCANCEL); }); // "&Answer" for the missing Cu
    QStringList lines;
    ExpectResult(quiz.Hooks, lines);
    quiz.Hooks.ExpectMessage(IDOK);   // all done
    quiz.Hooks.ExpectMessage(IDMORE); // the summary: practise
    QString place;
    quiz.Hooks.ExpectDialog([&place](QDialog& d) {
        EXPECT_EQ(QuestionOf(d), "Zn(s) + CuSO4(aq) ->");
        place = d.accessibleDescription().section('\n', 0, 0);
        Type(d, "Cu 2+ + Zn -> Cu + Zn 2+");
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectMessage(IDOK); // Congratulations
    quiz.Hooks.ExpectMessage(IDOK); // all done
    quiz.Hooks.ExpectMessage(IDOK); // the summary
    quiz.Window.CmStart();

    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    EXPECT_EQ(place, "Question 1 of 1 · 0 points so far");
    std::vector<std::vector<std::string>> offered;
    for (const platform::TMessageRecord& message : quiz.Hooks.Messages())
        if (message.Caption == "Quiz Summary")
            offered.push_back(message.More);
    EXPECT_THAT(offered, ElementsAre(ElementsAre("&Practise the Missed"), IsEmpty()));
    EXPECT_EQ(quiz.Window.accessibleDescription(), "You have scored 3 out of 3 points.");
}

TEST(QuizWindow, QuitEndsTheQuizAtOnce) {
    TQuizSetup quiz;
    ChooseTypes(quiz.Hooks, {rtPrecipitation, rtAcidBase, rtRedox, rtComplexIon, rtMiscellaneous});
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        Type(d, "H");
        Click(d, IDCANCEL);
    });
    quiz.Window.CmStart();
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    EXPECT_TRUE(quiz.Hooks.Messages().empty());
    EXPECT_EQ(quiz.Window.Quiz.Total, 0);
    EXPECT_EQ(quiz.Window.accessibleDescription(), "");
}

// "Write &balanced equations" starts clear and shows at each Start what the last OK left, from the
// settings file, so it holds across runs; Cancel keeps nothing.
TEST(QuizWindow, TheBalancedChoiceIsRememberedForTheNextQuiz) {
    struct Start {
        bool Shown;
        bool Chosen;
        int Button;
        bool Kept;
    };
    const Start starts[] = {
        {false, true, IDCANCEL, false}, {false, true, IDOK, true},  {true, true, IDOK, true},
        {true, false, IDCANCEL, true},  {true, false, IDOK, false},
    };
    TQuizSetup quiz;
    for (const Start& start : starts) {
        SCOPED_TRACE(testing::Message() << "shown " << start.Shown << ", chosen " << start.Chosen);
        quiz.Hooks.ExpectDialog([&start](QDialog& d) {
            auto* box = ControlOf<QCheckBox>(d, TTypeDialog::BalancedId);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "Write &balanced equations");
            EXPECT_EQ(box->isChecked(), start.Shown);
            box->setChecked(start.Chosen);
            Click(d, start.Button);
        });
        if (start.Button == IDOK)
            quiz.Hooks.ExpectMessage(IDOK); // no type chosen: the quiz is over at once
        quiz.Window.CmStart();
        EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
        EXPECT_EQ(TSettings::Read(SettingsFileName).Flag(BalancedQuizSetting), start.Kept);
        if (start.Button == IDOK) {
            EXPECT_EQ(quiz.Window.Quiz.Mode, start.Chosen ? TEquationMode::Balanced : TEquationMode::Plain);
        }
    }
}

// "Your &name:" shows the name of the last quiz on this account, kept in the user's data folder
// and not in the working folder, which a class may share; Cancel keeps nothing.
TEST(QuizWindow, TheNameIsRememberedInTheUserFolderForTheNextQuiz) {
    struct Start {
        const char* Typed;
        int Button;
        const char* Kept; // shown at the next Start
    };
    const Start starts[] = {
        {"  Ana   María\tLópez ", IDOK, "Ana María López"},
        {"Someone else", IDCANCEL, "Ana María López"},
        {"", IDOK, ""},
    };
    TQuizSetup quiz;
    std::string shown;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.Typed);
        quiz.Hooks.ExpectDialog([&](QDialog& d) {
            auto* name = ControlOf<QLineEdit>(d, TTypeDialog::NameId);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(ControlOf<QLabel>(d, TTypeDialog::NameLabelId)->buddy(), name);
            EXPECT_EQ(ControlOf<QLabel>(d, TTypeDialog::NameLabelId)->text(), "Your &name:");
            EXPECT_EQ(name->text().toStdString(), shown);
            name->setText(QString::fromUtf8(start.Typed));
            Click(d, start.Button);
        });
        if (start.Button == IDOK)
            quiz.Hooks.ExpectMessage(IDOK); // no type chosen: the quiz is over at once
        quiz.Window.CmStart();
        EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
        shown = start.Kept;
        EXPECT_EQ(TSettings::Read("data/kemtutor/kemtutor.ini").Text("student-name"), shown);
    }
    EXPECT_FALSE(std::filesystem::exists(SettingsFileName));
    EXPECT_EQ(quiz.Window.Quiz.Name, "");
}

TEST(QuizWindow, AChoiceThatCannotBeKeptSaysWhy) {
    TQuizSetup quiz;
    std::filesystem::create_directory(SettingsFileName);
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        ControlOf<QCheckBox>(d, TTypeDialog::BalancedId)->setChecked(true);
        Click(d, IDOK);
    });
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Hooks.ExpectMessage(IDOK);
    quiz.Window.CmStart();
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    ASSERT_EQ(quiz.Hooks.Messages().size(), 2u);
    EXPECT_EQ(quiz.Hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(
        quiz.Hooks.Messages()[0].Text,
        "Unable to keep this choice for the next time in kemtutor.ini\n\nkemtutor.ini is not a regular file");
}

TEST(AnswerDialog, EnablesOnlyWhatMayComeNextAndShowsTheAnswerAsItGrows) {
    TQuizSetup quiz;
    ChooseTypes(quiz.Hooks, {rtPrecipitation});
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        auto enabled = [&d] {
            std::vector<std::string> labels;
            for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::Answer).Buttons)
                if (key.Group != TKeyGroup::Element && ControlOf(d, key.Id)->isEnabled())
                    labels.emplace_back(key.Label);
            return labels;
        };
        EXPECT_THAT(enabled(), ElementsAre("(", "No Reaction", "&Check", "&Restart", "&Undo", "&Quit"));
        EXPECT_EQ(ControlOf(d, KeyId(TKeyboardDialog::Answer, "Ag"))->accessibleName(), "Ag");
        EXPECT_EQ(ControlOf(d, KeyId(TKeyboardDialog::Answer, "1-"))->accessibleName(), "1-");
        EXPECT_FALSE(ControlOf<QAbstractButton>(d, IDOK)->icon().isNull());

        auto* answer = dynamic_cast<TEquationDialog&>(d).AnswerWindow;
        auto paint = [answer] {
            QImage surface(answer->viewport()->size(), QImage::Format_RGB32);
            QPainter painter(&surface);
            painter.setFont(answer->font());
            answer->Paint(painter);
        };
        Type(d, "Ag 1+ + Cl 1-");
        paint();
        const int caretBeforeArrow = answer->CaretRect().x();
        EXPECT_GT(caretBeforeArrow, 0);
        Type(d, "->");
        paint();
        EXPECT_EQ(answer->accessibleDescription(), "Ag plus, plus Cl minus, yields");
        EXPECT_EQ(answer->CaretRect().x() - caretBeforeArrow,
                  answer->fontMetrics().horizontalAdvance(" -> "));
        EXPECT_THAT(enabled(), ElementsAre("(", "&Check", "&Restart", "&Undo", "&Quit"));

        Click(d, UndoButtonId); // Undo takes back the arrow
        EXPECT_EQ(answer->accessibleDescription(), "Ag plus, plus Cl minus");
        EXPECT_THAT(enabled(), ElementsAre("+", "->", "No Reaction", "&Check", "&Restart", "&Undo", "&Quit"));
        // "No reaction" ends the answer where the arrow could go, and on an empty answer is the
        // whole answer.
        Click(d, KeyId(TKeyboardDialog::Answer, "No Reaction"));
        EXPECT_EQ(answer->accessibleDescription(), "Ag plus, plus Cl minus, yields no reaction");
        EXPECT_THAT(enabled(), ElementsAre("&Check", "&Restart", "&Undo", "&Quit"));
        Click(d, RestartButtonId); // Restart
        EXPECT_EQ(answer->accessibleDescription(), "");
        Click(d, KeyId(TKeyboardDialog::Answer, "No Reaction"));
        EXPECT_EQ(answer->accessibleDescription(), "no reaction");
        Click(d, UndoButtonId);
        EXPECT_EQ(answer->accessibleDescription(), "");
        Click(d, IDCANCEL);
    });
    quiz.Window.CmStart();
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
}

TEST(QuizWindow, StartsInTheSameSecondAskInDifferentOrders) {
    TReactionList list;
    for (int i = 0; i < 50; ++i)
        Add(list, ("Question " + std::to_string(i)).c_str(), rtRedox, {{"Zn", 0}}, {{"Zn", 2}});
    TQuizSetup quiz(list);
    std::set<std::string> firstQuestions;
    for (int start = 0; start < 4; ++start) {
        ChooseTypes(quiz.Hooks, {rtRedox});
        quiz.Hooks.ExpectDialog([&](QDialog& d) {
            firstQuestions.insert(QuestionOf(d));
            Click(d, IDCANCEL);
        });
        quiz.Window.CmStart();
    }
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    EXPECT_GT(firstQuestions.size(), 1u) << "four Starts began with the same question";
}

// The score line is painted three lines below the prompt, at the prompt's left edge.
TEST(QuizWindow, PaintsTheScoreLineThreeLinesBelowThePrompt) {
    TQuizSetup quiz;
    quiz.Window.resize(600, 300);
    auto paint = [&quiz] {
        QImage surface(quiz.Window.size(), QImage::Format_RGB32);
        surface.fill(Qt::white);
        QPainter painter(&surface);
        painter.setFont(quiz.Window.font());
        quiz.Window.Paint(painter);
        return surface;
    };
    const QImage before = paint();
    quiz.Window.Quiz.Score = 2;
    quiz.Window.Quiz.Total = 3;
    const QImage after = paint();
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    const int h = QFontMetrics(quiz.Window.font()).height();
    ASSERT_FALSE(changed.isEmpty()) << "no score line painted";
    EXPECT_GE(changed.left(), 30);
    EXPECT_LT(changed.left(), 30 + h);
    EXPECT_GE(changed.top(), 10 + 3 * h);
    EXPECT_LE(changed.bottom(), 10 + 4 * h);
    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
}

// The Practice dialog shows the kinds of question the assistant makes, ticked as the choice holds
// them, and the count; OK writes back what the student chose, Cancel nothing.
TEST(PracticeDialog, OkWritesTheTypesTheCountTheNameAndTheBalancedChoice) {
    for (const int button : {IDCANCEL, IDOK}) {
        TPracticeChoice practice{{rtPrecipitation, rtRedox}, 10};
        TQuizChoices quiz{"Ana", false};
        TPracticeDialog dialog(nullptr, &practice, &quiz);
        std::vector<std::string> boxes, ticked;
        std::vector<std::int32_t> kinds(GeneratedTypes().begin(), GeneratedTypes().end());
        kinds.push_back(NoReactionKind);
        for (const std::int32_t kind : kinds) {
            auto* box = ControlOf<QCheckBox>(dialog, TPracticeDialog::KindButtonId(kind));
            ASSERT_NE(box, nullptr) << kind;
            boxes.push_back(box->text().toStdString());
            if (box->isChecked())
                ticked.push_back(box->text().toStdString());
        }
        EXPECT_THAT(boxes,
                    ElementsAre("&Precipitation", "&Acid/Base", "&Redox", "&Miscellaneous", "N&o Reaction"));
        EXPECT_THAT(ticked, ElementsAre("&Precipitation", "&Redox"));
        auto* count = ControlOf<QComboBox>(dialog, TPracticeDialog::CountId);
        EXPECT_EQ(count->currentText(), "10");
        EXPECT_EQ(count->itemText(count->count() - 1), "until I stop");
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, TPracticeDialog::NameId)->text(), "Ana");

        ControlOf<QCheckBox>(dialog, TPracticeDialog::KindButtonId(rtPrecipitation))->setChecked(false);
        ControlOf<QCheckBox>(dialog, TPracticeDialog::KindButtonId(rtMiscellaneous))->setChecked(true);
        ControlOf<QCheckBox>(dialog, TPracticeDialog::KindButtonId(NoReactionKind))->setChecked(true);
        count->setCurrentIndex(count->count() - 1);
        ControlOf<QLineEdit>(dialog, TPracticeDialog::NameId)->setText("  Bo \t B ");
        ControlOf<QCheckBox>(dialog, TPracticeDialog::BalancedId)->setChecked(true);
        Click(dialog, button);
        if (button == IDCANCEL) {
            EXPECT_EQ(practice.Types, (std::vector<std::int32_t>{rtPrecipitation, rtRedox}));
            EXPECT_EQ(practice.Count, 10u);
            EXPECT_EQ(quiz.Name, "Ana");
            EXPECT_FALSE(quiz.Balanced);
        } else {
            EXPECT_EQ(practice.Types, (std::vector<std::int32_t>{rtRedox, rtMiscellaneous, NoReactionKind}));
            EXPECT_EQ(practice.Count, 0u);
            EXPECT_EQ(quiz.Name, "Bo B");
            EXPECT_TRUE(quiz.Balanced);
        }
    }
}

// The name a student typed last is offered marked, so that the next student's typing replaces it
// rather than running on from it, in each dialog that asks for a name as it opens there.
TEST(PracticeDialog, AndTheTickedQuizTypedNameReplacesTheRememberedOne) {
    TPracticeChoice practice{{rtRedox}, 10};
    TQuizOrder order = TQuizOrder::Given;
    struct TCase {
        std::function<std::unique_ptr<platform::TDialog>(TQuizChoices&)> Make;
        int NameId;
    } cases[] = {
        {[&](TQuizChoices& quiz) { return std::make_unique<TPracticeDialog>(nullptr, &practice, &quiz); },
         TPracticeDialog::NameId},
        {[&](TQuizChoices& quiz) { return std::make_unique<TTickedQuizDialog>(nullptr, 3, &quiz, &order); },
         TTickedQuizDialog::NameId},
    };
    for (const TCase& c : cases) {
        TQuizChoices quiz{"Ana", false};
        const std::unique_ptr<platform::TDialog> dialog = c.Make(quiz);
        auto* name = ControlOf<QLineEdit>(*dialog, c.NameId);
        // As it opens, before a window manager hands it the focus.
        EXPECT_EQ(dialog->focusWidget(), name);
        EXPECT_EQ(name->selectedText(), "Ana");
        TTestHooks hooks;
        hooks.ExpectDialog([](QDialog& d) {
            QTest::keyClicks(d.focusWidget(), "Ben");
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(dialog->Execute(), IDOK);
        EXPECT_EQ(quiz.Name, "Ben");
        EXPECT_THAT(hooks.Problems(), IsEmpty());
    }
}

// "&Practice..." asks the assistant's questions of the type chosen one after another in the
// answer dialog until the student quits; the summary counts those answered, and the practice is
// recorded, marked so, under the name given.
TEST(QuizWindow, APracticeAsksGeneratedQuestionsUntilTheStudentQuits) {
    TQuizSetup quiz;
    quiz.Hooks.ExpectDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Practice");
        ControlOf<QLineEdit>(d, TPracticeDialog::NameId)->setText("Ana");
        for (const std::int32_t type : GeneratedTypes())
            ControlOf<QCheckBox>(d, TPracticeDialog::KindButtonId(type))->setChecked(type == rtRedox);
        auto* count = ControlOf<QComboBox>(d, TPracticeDialog::CountId);
        count->setCurrentIndex(count->findText("until I stop"));
        Click(d, IDOK);
    });
    std::map<std::string, std::string> pool;
    for (const TGeneratedQuestion& q : GeneratedPool(rtRedox))
        pool[q.Question] = q.Equation;
    std::vector<std::string> asked;
    std::vector<QString> places;
    for (int question = 0; question < 3; ++question) {
        quiz.Hooks.ExpectDialog([&, question](QDialog& d) {
            asked.push_back(QuestionOf(d));
            places.push_back(d.accessibleDescription().section('\n', 0, 0));
            ASSERT_EQ(pool.count(asked.back()), 1u) << asked.back();
            if (question == 2) {
                Click(d, IDCANCEL); // Quit
                return;
            }
            Type(d, NotationKeys(pool[asked.back()]));
            Click(d, IDOK);
        });
        if (question < 2)
            quiz.Hooks.ExpectMessage(IDOK); // Congratulations
    }
    quiz.Hooks.ExpectMessage(IDOK); // the summary
    EXPECT_TRUE(quiz.Window.Command(CM_PRACTICE));

    EXPECT_THAT(quiz.Hooks.Problems(), IsEmpty());
    EXPECT_THAT(places, ElementsAre("Question 1 · 0 points so far", "Question 2 · 3 points so far",
                                    "Question 3 · 6 points so far"));
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 3u);
    ASSERT_EQ(quiz.Hooks.Messages().size(), 3u);
    EXPECT_EQ(quiz.Hooks.Messages()[2].Text,
              "Your questions by reaction type:\n"
              "Redox: 2 asked, 2 right at the first check, 0 led to 3 by the tutor, 0 ended below 3.");
    EXPECT_EQ(quiz.Window.accessibleDescription(), "You have scored 6 out of 6 points.");
    const std::vector<TQuizRecord> quizzes = QuizzesRecorded();
    ASSERT_EQ(quizzes.size(), 1u);
    EXPECT_EQ(quizzes[0].Name, "Ana");
    EXPECT_EQ(quizzes[0].Practice, TPractice::Generated);
    ASSERT_EQ(quizzes[0].Questions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(quizzes[0].Questions[i].Question, asked[i]);
        EXPECT_EQ(quizzes[0].Questions[i].Correct, pool[asked[i]]);
        EXPECT_EQ(quizzes[0].Questions[i].Type, rtRedox);
    }
}

} // namespace
