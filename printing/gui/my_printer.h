#pragma once
// The printer of the quiz printouts. It lives as long as the list window, so the printer, the
// page settings and a chosen output file are kept from one print to the next.

#include <QPrinter>

class QWidget;
class TQuizPrint;

class TMyPrinter {
public:
    TMyPrinter() : Device(QPrinter::HighResolution) {}

    // Runs the print dialog and prints the chosen pages of printout, with parent disabled while
    // they go out; no dialog offers to stop the job once it has begun. True when the job went
    // out without error; false when the dialog was cancelled or the printer failed, which is
    // reported.
    bool Print(QWidget* parent, TQuizPrint& printout);
    // Writes every page of printout to the PDF file path, on this printer's page settings, as
    // printing it to that file would; no dialog. A failure is reported.
    bool SavePdf(QWidget* parent, TQuizPrint& printout, const QString& path);

    QPrinter& Printer() { return Device; }

private:
    // Prints pages from to to (while printout has them) on device; parent is disabled meanwhile.
    // False when the device failed.
    static bool PrintPages(QWidget* parent, QPrinter& device, TQuizPrint& printout, int from, int to);

    QPrinter Device;
};
