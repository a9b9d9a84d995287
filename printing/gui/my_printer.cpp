#include "printing/gui/my_printer.h"

#include "platform/message_box.h"
#include "platform/modal.h"
#include "printing/gui/quiz_print.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QWidget>

#include <algorithm>
#include <climits>

bool TMyPrinter::Print(QWidget* parent, TQuizPrint& printout) {
    const TPageRange range = printout.GetDialogInfo();
    const bool numbered = range.MaxPage > 0;
    const auto clamp = [&range](int page) { return std::clamp(page, range.MinPage, range.MaxPage); };

    QPrintDialog dialog(&Device, parent);
    // Until a file is chosen, a file is offered in the working folder rather than in the home
    // folder under a name of the dialog's own.
    if (auto* file = dialog.findChild<QLineEdit*>("filename"); file && Device.outputFileName().isEmpty())
        file->setText(QDir::current().filePath(printout.FileName()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, numbered);
    if (numbered) {
        dialog.setMinMax(range.MinPage, range.MaxPage);
        Device.setFromTo(clamp(range.FromPage), clamp(range.ToPage));
    } else {
        Device.setPrintRange(QPrinter::AllPages);
    }
    if (platform::RunModal(dialog) != QDialog::Accepted)
        return false;

    int from = 1, to = INT_MAX;
    if (numbered) {
        const bool chosen = Device.printRange() == QPrinter::PageRange;
        from = chosen ? clamp(Device.fromPage()) : range.MinPage;
        to = chosen ? clamp(Device.toPage()) : range.MaxPage;
    }
    printout.SetPrintParams(QSize(Device.width(), Device.height()), from);
    // Copies are left to the printer.
    if (PrintPages(parent, Device, printout, from, to))
        return true;
    const QString where = Device.outputFileName().isEmpty() ? Device.printerName() : Device.outputFileName();
    platform::MessageBox(parent, QString("The quiz could not be printed on %1.").arg(where), "Printer Error",
                         MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool TMyPrinter::SavePdf(QWidget* parent, TQuizPrint& printout, const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(Device.pageLayout());
    pdf.setOutputFileName(path);
    printout.SetPrintParams(QSize(pdf.width(), pdf.height()), 1);
    if (PrintPages(parent, pdf, printout, 1, INT_MAX))
        return true;
    platform::MessageBox(parent, QString("The quiz could not be saved as %1.").arg(path), "Warning",
                         MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool TMyPrinter::PrintPages(QWidget* parent, QPrinter& device, TQuizPrint& printout, int from, int to) {
    device.setDocName(printout.Title());
    if (parent)
        parent->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The job starts with its first page: a printout without pages prints no empty sheet.
    QPainter painter;
    bool sound = true;
    for (int page = from; sound && page <= to && printout.HasPage(); ++page) {
        sound = painter.isActive() ? device.newPage() : painter.begin(&device);
        if (sound)
            printout.PrintPage(painter);
    }
    if (painter.isActive() && !painter.end())
        sound = false;
    QGuiApplication::restoreOverrideCursor();
    if (parent)
        parent->setEnabled(true);
    return sound;
}
