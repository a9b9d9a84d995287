#include "printing/gui/print_quiz.h"

#include "library/gui/remembered_choice.h"
#include "library/settings.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "printing/gui/heading_dialog.h"
#include "printing/gui/heading_fault.h"
#include "printing/gui/my_printer.h"
#include "printing/gui/printout_dialog.h"
#include "printing/gui/quiz_print.h"
#include "printing/heading_file.h"

#include <QDir>
#include <QFileDialog>

#include <random>

namespace {

// With no question ticked, says so: a print command then does nothing else.
bool AnyQuestion(QWidget* owner, const std::vector<const TReaction*>& questions) {
    if (questions.empty())
        platform::MessageBox(owner, NoQuestionsCheckedText, "Information", MB_OK | MB_ICONINFORMATION);
    return !questions.empty();
}

// The steps every print command begins with: the reminder to tick the questions, then the
// heading edited and written back. False when the teacher stopped or the heading file failed.
bool ConfirmAndEditHeading(QWidget* owner) {
    if (platform::MessageBox(
            owner,
            QString("Make sure the questions you want to put on the quiz have a check mark to "
                    "the left.") +
                " Use the mouse to check the boxes. Do you want to continue printing ?",
            "Information", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;

    std::string heading;
    if (const THeadingOutcome read = ReadHeadingForEditing(HeadingFileName, heading); !read.Sound) {
        ReportHeadingFault(owner, read.Reason);
        return false;
    }
    {
        THeadingDialog dialog(owner, &heading);
        if (dialog.Execute() != IDOK)
            return false;
    }
    if (const THeadingOutcome written = WriteHeading(HeadingFileName, heading); !written.Sound) {
        ReportHeadingFault(owner, written.Reason);
        return false;
    }
    return true;
}

// With a question ticked, the options dialog of kind, its balanced choice as the last print left
// it and kept for the next. False when nothing is ticked or the teacher cancelled.
bool AskOptions(QWidget* owner, const std::vector<const TReaction*>& questions, TPrintoutDialog::TKind kind,
                TPrintoutChoice& choice) {
    if (!AnyQuestion(owner, questions))
        return false;
    choice.Balanced = RememberedChoice(BalancedPrintSetting);
    {
        TPrintoutDialog dialog(owner, kind, &choice);
        if (dialog.Execute() != IDOK)
            return false;
    }
    RememberChoice(owner, BalancedPrintSetting, choice.Balanced);
    return true;
}

TEquationMode ModeOf(const TPrintoutChoice& choice) {
    return choice.Balanced ? TEquationMode::Balanced : TEquationMode::Plain;
}

// The parts chosen; versions without a set number given take a new set.
TPrintedParts Chosen(const TPrintoutChoice& choice, std::size_t questions) {
    std::mt19937 random(std::random_device{}());
    const int set = choice.Set != 0 ? choice.Set : DrawSet(random);
    return ChosenParts(choice.Key, choice.Steps, choice.Versions, ModeOf(choice), questions, set);
}

void PrintParts(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions,
                const TPrintedParts& parts) {
    if (!ConfirmAndEditHeading(owner))
        return;
    TQuizPrint printout(owner, questions, parts);
    printer.Print(owner, printout);
}

// The PDF file to write, asked for in the working folder under name; empty when cancelled.
QString AskPdfFile(QWidget* owner, const QString& name) {
    QFileDialog dialog(owner, "Save Quiz as PDF", QDir::currentPath(), "PDF files (*.pdf)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(name);
    if (platform::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

void PrintQuiz(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions) {
    TPrintoutChoice choice;
    if (AskOptions(owner, questions, TPrintoutDialog::Quiz, choice))
        PrintParts(owner, printer, questions, TPrintedParts{true, false, {}, ModeOf(choice)});
}

void PrintAnswerKey(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions) {
    TPrintoutChoice choice{true, MinVersions};
    if (!AskOptions(owner, questions, TPrintoutDialog::Key, choice))
        return;
    TPrintedParts parts = Chosen(choice, questions.size());
    parts.Quiz = false;
    PrintParts(owner, printer, questions, parts);
}

void PrintVersions(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions) {
    TPrintoutChoice choice{true, MinVersions};
    if (AskOptions(owner, questions, TPrintoutDialog::Versions, choice))
        PrintParts(owner, printer, questions, Chosen(choice, questions.size()));
}

void SaveQuizAsPdf(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions) {
    TPrintoutChoice choice;
    if (!AskOptions(owner, questions, TPrintoutDialog::Pdf, choice) || !ConfirmAndEditHeading(owner))
        return;
    TQuizPrint printout(owner, questions, Chosen(choice, questions.size()));
    if (printout.Pages().Pages.empty())
        return; // the heading file could not be read, which was told
    if (const QString path = AskPdfFile(owner, printout.FileName()); !path.isEmpty())
        printer.SavePdf(owner, printout, path);
}
