#include "printing/gui/print_quiz.h"

#include "platform/message_box.h"
#include "printing/gui/heading_dialog.h"
#include "printing/gui/heading_fault.h"
#include "printing/gui/my_printer.h"
#include "printing/gui/quiz_print.h"
#include "printing/heading_file.h"

void PrintQuiz(QWidget* owner, TMyPrinter& printer, const std::vector<const TReaction*>& questions) {
    if (questions.empty()) {
        platform::MessageBox(owner, NoQuestionsCheckedText, "Information", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (platform::MessageBox(
            owner,
            QString("Make sure the questions you want to put on the quiz have a check mark to "
                    "the left.") +
                " Use the mouse to check the boxes. Do you want to continue printing ?",
            "Information", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    std::string heading;
    if (const THeadingOutcome read = ReadHeadingForEditing(HeadingFileName, heading); !read.Sound) {
        ReportHeadingFault(owner, read.Reason);
        return;
    }
    std::string edited = FitHeading(heading);
    {
        THeadingDialog dialog(owner, &edited);
        if (dialog.Execute() != IDOK)
            return;
    }
    if (const THeadingOutcome written = WriteHeading(HeadingFileName, edited); !written.Sound) {
        ReportHeadingFault(owner, written.Reason);
        return;
    }

    TQuizPrint printout(owner, questions);
    printer.Print(owner, printout);
}
