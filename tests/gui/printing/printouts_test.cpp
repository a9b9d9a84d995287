// The answer key, the versions and the PDF file, printed or written and read back page by page.
#include "printing/gui/print_quiz.h"

#include "gui/shown_help.h"
#include "library/settings.h"
#include "make_reaction.h"
#include "platform/help.h"
#include "printing/gui/my_printer.h"
#include "printing/gui/printout_dialog.h"
#include "printing/gui/quiz_print.h"
#include "printing_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// A page's text as the notation writes equations: the true minus sign read as '-' and the
// spaces pdftotext guesses between raised or lowered characters left out.
std::string Squeezed(std::string page) {
    page = std::regex_replace(page, std::regex("\xE2\x88\x92"), "-");
    page.erase(std::remove(page.begin(), page.end(), ' '), page.end());
    return page;
}
// The same for a notation: "SO4^2-" as it is drawn, "SO42-".
std::string Drawn(std::string notation) {
    notation.erase(std::remove(notation.begin(), notation.end(), '^'), notation.end());
    notation.erase(std::remove(notation.begin(), notation.end(), ' '), notation.end());
    return notation;
}

class PrintoutsTest : public TPrintingTest {
protected:
    PrintoutsTest() {
        WriteFileText("kemtutor.hed", "Name: ________");
        Add("AgNO3(aq) + NaCl(aq) ->", {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}});
        Add("BaCl2(aq) + Na2SO4(aq) ->", {{"Ba", 2}, {"SO4", -2}}, {{"BaSO4", 0}});
        Add("Zn(s) + CuSO4(aq) ->", {{"Zn", 0}, {"Cu", 2}}, {{"Zn", 2}, {"Cu", 0}});
    }
    void Add(const char* question, std::vector<TMadeSubstance> reactants,
             std::vector<TMadeSubstance> products) {
        Questions.push_back(
            Held.emplace_back(MakeReaction(question, rtPrecipitation, reactants, products)).get());
    }

    TReactionList Held;
    std::vector<const TReaction*> Questions;
};

// The questions of a page in the order it asks them, by their place in Questions.
std::vector<std::size_t> Order(const std::string& page, const std::vector<const TReaction*>& questions) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const std::size_t at = page.find(questions[i]->Question);
        EXPECT_NE(at, std::string::npos) << questions[i]->Question;
        EXPECT_EQ(page.find(questions[i]->Question, at + 1), std::string::npos) << "asked twice";
        found.emplace_back(at, i);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::size_t> order;
    for (const auto& [at, i] : found)
        order.push_back(i);
    return order;
}

TEST_F(PrintoutsTest, TheKeyPrintsEachQuestionNumberedWithItsEquation) {
    WriteFileText("kemtutor.hed", "Quiz 3\r\nName: ________");
    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("key.pdf")));
    PrintAnswerKey(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(Pdf("key.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    // Under the heading's first line, without the student's lines.
    EXPECT_THAT(pages[0], HasSubstr("Quiz 3\n"));
    EXPECT_THAT(pages[0], Not(HasSubstr("Name:")));
    EXPECT_THAT(pages[0], HasSubstr("Answer Key\n"));
    EXPECT_THAT(pages[0], Not(HasSubstr("Write net ionic equations")));
    EXPECT_THAT(pages[0], HasSubstr("1. AgNO3(aq) + NaCl(aq) ->\n"));
    EXPECT_THAT(pages[0], HasSubstr("3. Zn(s) + CuSO4(aq) ->\n"));
    // Each equation on the line under its question, the minus signs true ones.
    EXPECT_THAT(Squeezed(pages[0]),
                HasSubstr("2.BaCl2(aq)+Na2SO4(aq)->\n" + Drawn("Ba^2+ + SO4^2- -> BaSO4") + "\n"));
    EXPECT_THAT(pages[0], HasSubstr("\xE2\x88\x92"));
    EXPECT_THAT(Squeezed(pages[0]), HasSubstr(Drawn("Zn + Cu^2+ -> Zn^2+ + Cu")));
    EXPECT_THAT(pages[0], HasSubstr("Answer Key Page 1 of 1"));
}

// With the steps, the key gives under each question the assistant derives its three equations
// and a line for each substance, the question kept with them on its page; a question it does not
// derive has its equation alone.
TEST_F(PrintoutsTest, TheKeyWithTheStepsGivesTheWorkUnderEachDerivedQuestion) {
    Add("CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", {{"Cu", 2}, {"NH3", 0}}, {{"Cu(NH3)4", 2}});
    Hooks.ExpectDialog([](QDialog& dialog) {
        auto* steps = platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::StepsId);
        EXPECT_EQ(steps->text(), "with the &steps");
        EXPECT_FALSE(steps->isChecked());
        steps->setChecked(true);
        platform::Click(dialog, IDOK);
    });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("steps.pdf")));
    PrintAnswerKey(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(Pdf("steps.pdf"));
    // Two derived questions fill page 1; the third starts page 2 with its steps.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Answer Key\n"));
    EXPECT_THAT(pages[0], HasSubstr("Answer Key Page 1 of 2"));
    EXPECT_THAT(pages[1], HasSubstr("Answer Key Page 2 of 2"));
    EXPECT_THAT(pages[1], testing::StartsWith("3. Zn(s) + CuSO4(aq) ->\n"));
    const std::string first = Squeezed(pages[0]);
    EXPECT_THAT(first, HasSubstr("1.AgNO3(aq)+NaCl(aq)->\n" + Drawn("Ag+ + Cl- -> AgCl") +
                                 "\nMolecularequation:\nAgNO3(aq)+NaCl(aq)->AgCl(s)+NaNO3(aq)\n"
                                 "Completeionicequation,thespectatorionsstruckthrough:\n"
                                 "Ag+(aq)+NO3-(aq)+Na+(aq)+Cl-(aq)->AgCl(s)+NO3-(aq)+Na+(aq)\n"
                                 "Netionicequation:\nAg+(aq)+Cl-(aq)->AgCl(s)\nEachsubstance:\n"));
    EXPECT_THAT(first, HasSubstr("BaSO4isinsolubleinwater,itprecipitates:writtenasthesolid.\n"));
    const std::string second = Squeezed(pages[1]);
    EXPECT_THAT(second, HasSubstr("Zn(s)+Cu2+(aq)->Zn2+(aq)+Cu(s)\n"));
    EXPECT_THAT(second, HasSubstr("Cuisametalsetfree:writtenastheelement.\n"));
    // The question the assistant does not derive ends the page with its equation alone.
    EXPECT_THAT(second, HasSubstr("4.CuSO4(aq)+excessNH3(aq)->(deepbluesolution)\n" +
                                  Drawn("Cu^2+ + NH3 -> Cu(NH3)4^2+") + "\n\n"));
    EXPECT_EQ(second.find("Molecular", second.find("4.CuSO4")), std::string::npos);
}

// "with the steps" is offered wherever a key is printed, unticked; in Save Quiz as PDF only with
// the answer key.
TEST_F(PrintoutsTest, TheStepsAreOfferedWhereverAKeyIsPrinted) {
    const struct {
        TPrintoutDialog::TKind Kind;
        bool Key, Steps; // ticked in the dialog (Key in Save Quiz as PDF alone)
        bool Chosen;
    } cases[] = {
        {TPrintoutDialog::Key, true, true, true},        {TPrintoutDialog::Versions, true, true, true},
        {TPrintoutDialog::Versions, true, false, false}, {TPrintoutDialog::Pdf, true, true, true},
        {TPrintoutDialog::Pdf, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        TPrintoutChoice choice;
        Hooks.ExpectDialog([&c](QDialog& dialog) {
            auto* steps = platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::StepsId);
            ASSERT_NE(steps, nullptr);
            EXPECT_FALSE(steps->isChecked());
            if (auto* key = platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::KeyId)) {
                EXPECT_FALSE(steps->isEnabled()) << "no key, no steps";
                key->setChecked(c.Key);
            }
            EXPECT_EQ(steps->isEnabled(), c.Key);
            steps->setChecked(c.Steps);
            platform::Click(dialog, IDOK);
        });
        TPrintoutDialog(&Owner, c.Kind, &choice).Execute();
        EXPECT_EQ(choice.Steps, c.Chosen);
    }
    Hooks.ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::StepsId), nullptr);
        platform::Click(dialog, IDOK);
    });
    TPrintoutChoice quiz;
    TPrintoutDialog(&Owner, TPrintoutDialog::Quiz, &quiz).Execute();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

// F1 in the options of every printout opens the help at the part about them.
TEST_F(PrintoutsTest, F1InTheOptionsOpensTheirPartOfTheHelp) {
    std::filesystem::copy_file(KEM_DATA_DIR "/kemtutor.html", "kemtutor.html");
    EXPECT_THAT(ReadFileText("kemtutor.html"), HasSubstr("id=\"printoptions\""));
    for (const TPrintoutDialog::TKind kind :
         {TPrintoutDialog::Quiz, TPrintoutDialog::Key, TPrintoutDialog::Versions, TPrintoutDialog::Pdf}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Hooks.ExpectDialog([](QDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_F1);
            const std::vector<platform::THelpViewer*> shown = ShownHelp();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->Page().fragment(), "printoptions");
            platform::Click(dialog, IDCANCEL);
        });
        TPrintoutChoice choice;
        TPrintoutDialog(&Owner, kind, &choice).Execute();
    }
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    platform::WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
}

// Each command's options offer "Balanced equations"; ticked, every quiz page asks for balanced
// equations and every key gives the coefficients, an equation without a single smallest balance
// as stored. The box then opens ticked for every command, in this run or the next.
TEST_F(PrintoutsTest, BalancedPrintoutsAskForCoefficientsAndTheKeysGiveThem) {
    Add("AgNO3(aq) + K2CrO4(aq) ->", {{"Ag", 1}, {"CrO4", -2}}, {{"Ag2CrO4", 0}});
    Add("H2SO4(aq) + Ba(OH)2(aq) ->", {{"H", 1}, {"SO4", -2}, {"Ba", 2}, {"OH", -1}},
        {{"H2O", 0}, {"BaSO4", 0}});
    using TCommand = void (*)(QWidget*, TMyPrinter&, const std::vector<const TReaction*>&);
    struct TCase {
        TCommand Command;
        const char* Caption;
        std::size_t Quizzes, Keys; // how many pages of each the job has
    };
    const TCase cases[] = {
        {PrintQuiz, "Print Quiz", 1, 0},
        {PrintAnswerKey, "Print Answer Key", 0, 1},
        {PrintVersions, "Print Versions", 2, 2},
        {SaveQuizAsPdf, "Save Quiz as PDF", 1, 1},
    };
    const std::string instruction = "Write balanced net ionic equations for the following reactions.\n";
    bool remembered = false;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        Hooks.ExpectDialog([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), c.Caption);
            auto* balanced = platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::BalancedId);
            ASSERT_NE(balanced, nullptr);
            EXPECT_EQ(balanced->text(), "&Balanced equations");
            EXPECT_EQ(balanced->isChecked(), remembered);
            balanced->setChecked(true);
            if (auto* key = platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::KeyId))
                key->setChecked(true);
            platform::Click(dialog, IDOK);
        });
        ExpectConfirmationAndHeading();
        const std::string file = Pdf(std::string(c.Caption) + ".pdf");
        if (c.Command == SaveQuizAsPdf)
            Hooks.ExpectDialog([&](QDialog& dialog) {
                qobject_cast<QFileDialog*>(&dialog)->selectFile(QString::fromStdString(file));
                dialog.accept();
            });
        else
            Hooks.ExpectDialog(PrintToPdf(file));
        c.Command(&Owner, Printer, Questions);
        EXPECT_THAT(Hooks.Problems(), IsEmpty());
        remembered = true;
        EXPECT_TRUE(TSettings::Read(SettingsFileName).Flag(BalancedPrintSetting));

        std::size_t quizzes = 0, keys = 0;
        for (const std::string& page : PdfPages(file)) {
            EXPECT_THAT(page, Not(HasSubstr("Do not balance.")));
            if (page.find("Answer Key") == std::string::npos) {
                ++quizzes;
                EXPECT_THAT(page, HasSubstr(instruction));
                continue;
            }
            ++keys;
            EXPECT_THAT(page, Not(HasSubstr("Write")));
            const std::string squeezed = Squeezed(page);
            EXPECT_THAT(squeezed, HasSubstr("\n" + Drawn("2 Ag+ + CrO4^2- -> Ag2CrO4") + "\n"));
            EXPECT_THAT(squeezed, HasSubstr("\n" + Drawn("Ba^2+ + SO4^2- -> BaSO4") + "\n"));
            EXPECT_THAT(squeezed, HasSubstr("\n" + Drawn("H+ + SO4^2- + Ba^2+ + OH- -> H2O + BaSO4") + "\n"));
        }
        EXPECT_EQ(quizzes, c.Quizzes);
        EXPECT_EQ(keys, c.Keys);
    }
    // Cleared, it is cleared for the next print, which is the plain one.
    Hooks.ExpectDialog([](QDialog& dialog) {
        auto* balanced = platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::BalancedId);
        EXPECT_TRUE(balanced->isChecked());
        balanced->setChecked(false);
        platform::Click(dialog, IDOK);
    });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("plain.pdf")));
    PrintQuiz(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_FALSE(TSettings::Read(SettingsFileName).Flag(BalancedPrintSetting));
    EXPECT_THAT(PdfPages(Pdf("plain.pdf")).at(0),
                HasSubstr("Write net ionic equations for the following reactions. Do not balance.\n"));
}

// Three versions of three questions: each its quiz and then its key, on pages of their own, in
// an order of its own that moves every question, named on the heading and at the foot.
TEST_F(PrintoutsTest, EachVersionPrintsItsQuizThenItsKeyInOneJob) {
    Hooks.ExpectDialog([](QDialog& dialog) {
        auto* count = platform::ControlOf<QComboBox>(dialog, TPrintoutDialog::CountId);
        EXPECT_EQ(count->currentText(), "2");
        EXPECT_EQ(count->count(), 5); // 2 to 6
        count->setCurrentIndex(count->findText("3"));
        platform::ControlOf<QLineEdit>(dialog, TPrintoutDialog::SetId)->setText("4827");
        platform::Click(dialog, IDOK);
    });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("versions.pdf")));
    PrintVersions(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(Pdf("versions.pdf"));
    ASSERT_EQ(pages.size(), 6u);
    std::vector<std::vector<std::size_t>> orders;
    for (std::size_t v = 0; v < 3; ++v) {
        const std::string name = std::string("Set 4827 \u00B7 Version ") + static_cast<char>('A' + v);
        const std::string& quiz = pages[2 * v];
        const std::string& key = pages[2 * v + 1];
        EXPECT_THAT(quiz, HasSubstr("Name: ________ " + name + "\n"));
        EXPECT_THAT(quiz, HasSubstr("Write net ionic equations"));
        EXPECT_THAT(quiz, HasSubstr(name + " Page 1 of 1"));
        EXPECT_THAT(key, HasSubstr("Answer Key, " + name + " Page 1 of 1"));
        orders.push_back(Order(quiz, Questions));
        EXPECT_EQ(Order(key, Questions), orders.back()) << "the key follows its version's order";
    }
    EXPECT_EQ(orders[0], (std::vector<std::size_t>{0, 1, 2}));
    for (std::size_t v : {1u, 2u})
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NE(orders[v][i], i) << "version " << v << " left question " << i << " in place";
    EXPECT_NE(orders[1], orders[2]);
}

TEST_F(PrintoutsTest, EveryPageOfAVersionSaysWhichOfHowManyItIs) {
    for (int i = 4; i <= 25; ++i)
        Add(("Question " + std::to_string(i) + ": HCl(aq) + NaOH(aq) ->").c_str(), {{"H", 1}, {"OH", -1}},
            {{"H2O", 0}});
    Hooks.ExpectDialog([](QDialog& dialog) { platform::Click(dialog, IDOK); });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("long.pdf")));
    PrintVersions(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(Pdf("long.pdf"));
    // Each version: three pages of quiz, two of key.
    ASSERT_EQ(pages.size(), 10u);
    EXPECT_THAT(pages[1], HasSubstr("Version A Page 2 of 3"));
    EXPECT_THAT(pages[1], Not(HasSubstr("Name:")));
    EXPECT_THAT(pages[4], testing::ContainsRegex("Answer Key, Set [0-9]{4} \u00B7 Version A Page 2 of 2"));
    EXPECT_THAT(pages[5], testing::ContainsRegex("Name: ________ Set [0-9]{4} \u00B7 Version B\n"));
    EXPECT_THAT(pages[6], HasSubstr("Version B Page 2 of 3"));
    EXPECT_THAT(pages[7], HasSubstr("Version B Page 3 of 3"));
}

// The set number a job printed brings its orders back, for the versions and for their keys
// alone; a number that is not a set's is refused in the dialog.
TEST_F(PrintoutsTest, ASetNumberPrintsTheSameOrdersAgainAlsoInTheKeysAlone) {
    for (int i = 4; i <= 8; ++i)
        Add(("Question " + std::to_string(i) + ": HCl(aq) + NaOH(aq) ->").c_str(), {{"H", 1}, {"OH", -1}},
            {{"H2O", 0}});
    const auto options = [this](const QString& set, int versions) {
        Hooks.ExpectDialog([set, versions](QDialog& dialog) {
            auto* count = platform::ControlOf<QComboBox>(dialog, TPrintoutDialog::CountId);
            auto* box = platform::ControlOf<QLineEdit>(dialog, TPrintoutDialog::SetId);
            EXPECT_TRUE(box->text().isEmpty()) << "a new set unless one is given";
            box->setText(set);
            EXPECT_TRUE(count->isEnabled());
            count->setCurrentIndex(count->findText(QString::number(versions)));
            platform::Click(dialog, IDOK);
        });
        ExpectConfirmationAndHeading();
    };
    options("", 3);
    Hooks.ExpectDialog(PrintToPdf(Pdf("first.pdf")));
    PrintVersions(&Owner, Printer, Questions);
    const std::vector<std::string> first = PdfPages(Pdf("first.pdf"));
    ASSERT_EQ(first.size(), 6u);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(first[0], found, std::regex("Set ([0-9]{4}) \u00B7 Version A")));
    const QString set = QString::fromStdString(found[1]);
    for (const std::string& page : first)
        EXPECT_THAT(page, HasSubstr("Set " + found[1].str() + " \u00B7 Version "));

    options(set, 3);
    Hooks.ExpectDialog(PrintToPdf(Pdf("again.pdf")));
    PrintVersions(&Owner, Printer, Questions);
    EXPECT_EQ(PdfPages(Pdf("again.pdf")), first);

    options(set, 3);
    Hooks.ExpectDialog(PrintToPdf(Pdf("keys.pdf")));
    PrintAnswerKey(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_EQ(PdfPages(Pdf("keys.pdf")), (std::vector<std::string>{first[1], first[3], first[5]}));

    // Without a set number the key is the list's, and the number of versions is not asked.
    Hooks.ExpectDialog([](QDialog& dialog) {
        EXPECT_FALSE(platform::ControlOf<QComboBox>(dialog, TPrintoutDialog::CountId)->isEnabled());
        platform::Click(dialog, IDOK);
    });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("key.pdf")));
    PrintAnswerKey(&Owner, Printer, Questions);
    const std::vector<std::string> key = PdfPages(Pdf("key.pdf"));
    ASSERT_EQ(key.size(), 1u);
    EXPECT_THAT(key[0], Not(HasSubstr("Set ")));
    EXPECT_THAT(key[0], HasSubstr("Answer Key Page 1 of 1"));

    Hooks.ExpectDialog([](QDialog& dialog) {
        platform::ControlOf<QLineEdit>(dialog, TPrintoutDialog::SetId)->setText("999");
        platform::Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for a set number";
        platform::Click(dialog, IDCANCEL);
    });
    Hooks.ExpectMessage();
    PrintVersions(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_EQ(Hooks.Messages().back().Text, "A set number is a number from 1000 to 9999.");
}

// With nothing ticked each command says so before any dialog opens.
TEST_F(PrintoutsTest, NothingTickedIsToldAndNothingPrinted) {
    for (auto command : {PrintAnswerKey, PrintVersions, SaveQuizAsPdf}) {
        Hooks.ExpectMessage();
        command(&Owner, Printer, {});
    }
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 3u);
    for (const platform::TMessageRecord& message : Hooks.Messages())
        EXPECT_EQ(message.Text, NoQuestionsCheckedText);
}

TEST_F(PrintoutsTest, CancelInTheVersionsDialogPrintsNothing) {
    Hooks.ExpectDialog([](QDialog& dialog) { platform::Click(dialog, IDCANCEL); });
    PrintVersions(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_THAT(Hooks.Messages(), IsEmpty());
}

// Plays the teacher in the save dialog: it opens in the working folder proposing file, which is
// taken.
platform::TTestHooks::THandler SaveAsProposed(const QString& file) {
    return [file](QDialog& dialog) {
        auto* save = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_TRUE(save);
        EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(save->directory().absolutePath().toStdString(), std::filesystem::current_path().string());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), file);
        static_cast<QDialog*>(save)->accept(); // the file dialog's own accept, as its Save button
    };
}

// The file holds the quiz and its key as printing them to a PDF file gives them, and no print
// dialog opens: the hooks would report it.
TEST_F(PrintoutsTest, SaveAsPdfWritesTheQuizAndKeyWithoutAPrintDialog) {
    Hooks.ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Quiz as PDF");
        EXPECT_FALSE(platform::ControlOf<QComboBox>(dialog, TPrintoutDialog::CountId)->isEnabled());
        platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::KeyId)->setChecked(true);
        platform::Click(dialog, IDOK);
    });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(SaveAsProposed("quiz.pdf"));
    SaveQuizAsPdf(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> saved = PdfPages(Pdf("quiz.pdf"));

    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("printed-quiz.pdf")));
    PrintQuiz(&Owner, Printer, Questions);
    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("printed-key.pdf")));
    PrintAnswerKey(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    std::vector<std::string> printed = PdfPages(Pdf("printed-quiz.pdf"));
    for (const std::string& page : PdfPages(Pdf("printed-key.pdf")))
        printed.push_back(page);
    EXPECT_EQ(saved, printed);
    EXPECT_EQ(Output("pdfinfo '" + Pdf("quiz.pdf") + "' | grep 'Page size'"),
              Output("pdfinfo '" + Pdf("printed-key.pdf") + "' | grep 'Page size'"));
}

TEST_F(PrintoutsTest, SaveAsPdfWithVersionsAndNoKeyWritesTheVersionsAlone) {
    Hooks.ExpectDialog([](QDialog& dialog) {
        platform::ControlOf<QCheckBox>(dialog, TPrintoutDialog::VersionsId)->setChecked(true);
        auto* count = platform::ControlOf<QComboBox>(dialog, TPrintoutDialog::CountId);
        EXPECT_TRUE(count->isEnabled());
        count->setCurrentIndex(count->findText("4"));
        platform::Click(dialog, IDOK);
    });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(SaveAsProposed("versions.pdf"));
    SaveQuizAsPdf(&Owner, Printer, Questions);
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(Pdf("versions.pdf"));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_THAT(pages[3], testing::ContainsRegex("Name: ________ Set [0-9]{4} \u00B7 Version D\n"));
    for (const std::string& page : pages)
        EXPECT_THAT(page, Not(HasSubstr("Answer Key")));
}

// Cancel in the save dialog writes nothing; a file that cannot be written is reported.
TEST_F(PrintoutsTest, SaveAsPdfCancelledOrRefusedWritesNothing) {
    Hooks.ExpectDialog([](QDialog& dialog) { platform::Click(dialog, IDOK); });
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog([](QDialog& dialog) { dialog.reject(); });
    SaveQuizAsPdf(&Owner, Printer, Questions);
    EXPECT_FALSE(std::filesystem::exists("quiz.pdf"));

    TQuizPrint printout(&Owner, Questions);
    Hooks.ExpectMessage();
    EXPECT_FALSE(Printer.SavePdf(&Owner, printout, QString::fromStdString(Pdf("no/such/folder/quiz.pdf"))));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 2u);
    EXPECT_EQ(Hooks.Messages()[1].Text,
              "The quiz could not be saved as " + Pdf("no/such/folder/quiz.pdf") + ".");
    EXPECT_EQ(Hooks.Messages()[1].Icon, MB_ICONEXCLAMATION);
    EXPECT_TRUE(Owner.isEnabled());
}

} // namespace
