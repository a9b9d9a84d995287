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

    QPrinter& Printer() { return Device; }

private:
    QPrinter Device;
};
