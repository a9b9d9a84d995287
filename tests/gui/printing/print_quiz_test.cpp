#include "printing/gui/print_quiz.h"

#include "command_output.h"
#include "platform/test_hooks.h"
#include "printing/gui/heading_dialog.h"
#include "printing/gui/my_printer.h"
#include "printing/gui/quiz_print.h"
#include "printing_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

const std::string Instruction = "Write net ionic equations for the following reactions. Do not balance.";

class PrintQuizTest : public TPrintingTest {
protected:
    PrintQuizTest() {
        WriteFileText("kemtutor.hed", "Name: ________\r\nClass:\t____");
        for (int i = 1; i <= 12; ++i)
            Questions.push_back(std::make_unique<TReaction>(
                "Aqueous solutions of question " + std::to_string(i) + " are mixed.", rtPrecipitation));
    }
    std::vector<const TReaction*> Ticked(int count) const {
        std::vector<const TReaction*> ticked;
        for (int i = 0; i < count; ++i)
            ticked.push_back(Questions[static_cast<std::size_t>(i)].get());
        return ticked;
    }
    TReactionList Questions;
};

TEST_F(PrintQuizTest, TheTickedQuestionsArePrintedUnderTheHeadingPageByPage) {
    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("quiz.pdf")));
    PrintQuiz(&Owner, Printer, Ticked(12));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 1u);
    EXPECT_EQ(Hooks.Messages()[0].Text,
              "Make sure the questions you want to put on the quiz have a check mark to the "
              "left. Use the mouse to check the boxes. Do you want to continue printing ?");
    EXPECT_EQ(Hooks.Messages()[0].Caption, "Information");
    EXPECT_EQ(Hooks.Messages()[0].Icon, MB_ICONQUESTION);
    EXPECT_EQ(Hooks.Messages()[0].Buttons, MB_YESNO);
    EXPECT_TRUE(Owner.isEnabled());

    const std::vector<std::string> pages = PdfPages(Pdf("quiz.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Name: ________"));
    EXPECT_THAT(pages[0], HasSubstr("Class: ____"));
    EXPECT_THAT(Output("pdfinfo '" + Pdf("quiz.pdf") + "'"), testing::ContainsRegex("Title: +Quiz"));
    EXPECT_THAT(pages[0], HasSubstr(Instruction));
    EXPECT_THAT(pages[0], HasSubstr("1. Aqueous solutions of question 1 are mixed."));
    EXPECT_THAT(pages[0], HasSubstr("11. Aqueous solutions of question 11 are mixed."));
    EXPECT_THAT(pages[0], Not(HasSubstr("12.")));
    EXPECT_THAT(pages[1], HasSubstr("12. Aqueous solutions of question 12 are mixed."));
    EXPECT_THAT(pages[1], Not(HasSubstr("Name:")));
    EXPECT_THAT(pages[0], HasSubstr("Page 1 of 2"));
    EXPECT_THAT(pages[1], HasSubstr("Page 2 of 2"));
    // The heading went back to its file as it was.
    EXPECT_EQ(ReadFileText("kemtutor.hed"), "Name: ________\r\nClass:\t____");
}

TEST_F(PrintQuizTest, PagesTwoToTwoPrintOnlyTheSecondPage) {
    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("page2.pdf"), 2, 2));
    PrintQuiz(&Owner, Printer, Ticked(12));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    const std::vector<std::string> pages = PdfPages(Pdf("page2.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], HasSubstr("12. Aqueous solutions of question 12 are mixed."));
    EXPECT_THAT(pages[0], Not(HasSubstr(Instruction)));
}

// The print dialog offers the quiz's pages only, and the printer keeps its settings, the chosen
// file among them, from one print to the next.
TEST_F(PrintQuizTest, ThePrintDialogOffersThePagesAndKeepsTheChosenFile) {
    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog(PrintToPdf(Pdf("kept.pdf")));
    PrintQuiz(&Owner, Printer, Ticked(3));
    ASSERT_EQ(PdfPages(Pdf("kept.pdf")).size(), 1u);
    std::filesystem::remove(Pdf("kept.pdf")); // else the dialog asks before it writes over it

    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("printers")->currentText(), "Print to File (PDF)");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("filename")->text().toStdString(), Pdf("kept.pdf"));
        EXPECT_EQ(dialog.findChild<QSpinBox*>("from")->minimum(), 1);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("to")->maximum(), 2);
        EXPECT_EQ(dialog.findChild<QSpinBox*>("to")->value(), 2);
        dialog.accept();
    });
    PrintQuiz(&Owner, Printer, Ticked(12));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_EQ(PdfPages(Pdf("kept.pdf")).size(), 2u);
}

// Until a file is chosen, each command offers its own file in the working folder.
TEST_F(PrintQuizTest, ThePrintDialogOffersAFileInTheWorkingFolderNamedForThePrintout) {
    const struct {
        void (*Command)(QWidget*, TMyPrinter&, const std::vector<const TReaction*>&);
        const char* File;
    } cases[] = {{PrintQuiz, "quiz.pdf"}, {PrintAnswerKey, "key.pdf"}, {PrintVersions, "versions.pdf"}};
    for (const auto& c : cases) {
        TMyPrinter printer;
        ExpectOptions();
        ExpectConfirmationAndHeading();
        Hooks.ExpectDialog([&](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLineEdit*>("filename")->text().toStdString(), Pdf(c.File));
            dialog.reject();
        });
        c.Command(&Owner, printer, Ticked(3));
        EXPECT_THAT(Hooks.Problems(), IsEmpty()) << c.File;
    }
}

TEST_F(PrintQuizTest, WithNothingTickedSaysSoAndPrintsNothing) {
    WriteFileText("kemtutor.hed", "Name");
    Hooks.ExpectMessage(IDOK);
    PrintQuiz(&Owner, Printer, {});
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 1u);
    EXPECT_EQ(Hooks.Messages()[0].Text,
              "No questions are checked. Check the boxes of the questions to print.");
    EXPECT_EQ(Hooks.Messages()[0].Caption, "Information");
    EXPECT_EQ(Hooks.Messages()[0].Icon, MB_ICONINFORMATION);
    EXPECT_EQ(ReadFileText("kemtutor.hed"), "Name");
}

TEST_F(PrintQuizTest, NoEndsTheCommandAtOnce) {
    ExpectOptions();
    Hooks.ExpectMessage(IDNO);
    PrintQuiz(&Owner, Printer, Ticked(1));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

// A heading longer than the dialog holds is cut to ten lines of 100 characters for the dialog,
// and Cancel leaves the file untouched.
TEST_F(PrintQuizTest, CancelInTheHeadingDialogLeavesTheFileAndPrintsNothing) {
    const std::string longHeading = std::string(150, 'a') + "\r\n" + std::string(90, 'b') + "\r\n";
    WriteFileText("kemtutor.hed", longHeading);
    ExpectOptions();
    Hooks.ExpectMessage(IDYES);
    Hooks.ExpectDialog([](QDialog& dialog) {
        EXPECT_EQ(platform::ControlOf<QPlainTextEdit>(dialog, THeadingDialog::EditId)->toPlainText(),
                  QString(100, 'a') + "\n" + QString(90, 'b') + "\n");
        platform::Click(dialog, IDCANCEL);
    });
    PrintQuiz(&Owner, Printer, Ticked(1));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_EQ(ReadFileText("kemtutor.hed"), longHeading);
}

// The heading typed in the box is written with the teacher's breaks only, and each of its lines
// is printed whole on a line of its own, a line of 100 characters too.
TEST_F(PrintQuizTest, OkWritesTheEditedHeadingThatIsThenPrinted) {
    const std::string title = "Chemistry 11 (Mme B\xC3\xA9langer)";
    const std::string name = "Name: " + std::string(60, '_') + "  Date: " + std::string(26, '_');
    ExpectOptions();
    Hooks.ExpectMessage(IDYES);
    Hooks.ExpectDialog([&](QDialog& dialog) {
        auto* edit = platform::ControlOf<QPlainTextEdit>(dialog, THeadingDialog::EditId);
        edit->setPlainText(QString::fromStdString(title));
        edit->moveCursor(QTextCursor::End);
        for (const std::string& line : {std::string(), name, std::string("Class:")}) {
            QTest::keyClicks(edit, QString::fromStdString(line));
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    });
    Hooks.ExpectDialog(PrintToPdf(Pdf("edited.pdf")));
    PrintQuiz(&Owner, Printer, Ticked(1));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_EQ(ReadFileText("kemtutor.hed"), title + "\r\n" + name + "\r\nClass:\r\n");
    const std::vector<std::string> pages = PdfPages(Pdf("edited.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], StartsWith(title + "\n" + "Name: " + std::string(60, '_') +
                                     " Date: " + std::string(26, '_') + "\nClass:\n"));
}

TEST_F(PrintQuizTest, AHeadingFileThatCannotBeReadOrWrittenStopsTheCommand) {
    std::filesystem::remove("kemtutor.hed");
    ExpectOptions();
    Hooks.ExpectMessage(IDYES);
    Hooks.ExpectMessage();
    PrintQuiz(&Owner, Printer, Ticked(1));

    // /proc files read like text but no file can be made beside them, so the save fails.
    std::filesystem::create_symlink("/proc/version", "kemtutor.hed");
    ExpectOptions();
    ExpectConfirmationAndHeading();
    Hooks.ExpectMessage();
    PrintQuiz(&Owner, Printer, Ticked(1));

    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 4u);
    for (std::size_t i : {1u, 3u}) {
        EXPECT_THAT(Hooks.Messages()[i].Text, StartsWith("Unable to open kemtutor.hed\n\n"));
        EXPECT_EQ(Hooks.Messages()[i].Caption, "Warning");
        EXPECT_EQ(Hooks.Messages()[i].Icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(Hooks.Messages()[i].Buttons, MB_OK);
    }
}

// Without a heading file the printout is told and prints no sheet.
TEST_F(PrintQuizTest, APrintoutWithoutItsHeadingPrintsNothing) {
    std::filesystem::remove("kemtutor.hed");
    Hooks.ExpectMessage();
    TQuizPrint printout(&Owner, Ticked(2));
    EXPECT_TRUE(printout.Pages().Sentences.empty());
    Hooks.ExpectDialog(PrintToPdf(Pdf("empty.pdf")));
    EXPECT_TRUE(Printer.Print(&Owner, printout));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 1u);
    EXPECT_THAT(Hooks.Messages()[0].Text, StartsWith("Unable to open kemtutor.hed"));
    EXPECT_FALSE(std::filesystem::exists(Pdf("empty.pdf")));
}

TEST_F(PrintQuizTest, APrinterThatFailsIsReported) {
    TQuizPrint printout(&Owner, Ticked(2));
    Hooks.ExpectDialog([&](QDialog& dialog) {
        // Past the dialog's own checks, as a printer that goes away after it closed.
        Printer.Printer().setOutputFileName(QString::fromStdString(Pdf("no/such/folder/quiz.pdf")));
        dialog.done(QDialog::Accepted);
    });
    Hooks.ExpectMessage();
    EXPECT_FALSE(Printer.Print(&Owner, printout));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 1u);
    EXPECT_EQ(Hooks.Messages()[0].Caption, "Printer Error");
    EXPECT_THAT(Hooks.Messages()[0].Text, HasSubstr("no/such/folder/quiz.pdf"));
    EXPECT_TRUE(Owner.isEnabled());
}

TEST_F(PrintQuizTest, CancelInThePrintDialogPrintsNothing) {
    TQuizPrint printout(&Owner, Ticked(2));
    Hooks.ExpectDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(Printer.Print(&Owner, printout));
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

} // namespace
