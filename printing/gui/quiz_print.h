#pragma once
// The printout of a quiz, its answer key or its versions: its lines and pages are built at once
// from the heading file and the ticked questions; the printer asks for them a page at a time.

#include "printing/printouts.h"

#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QWidget;

class TQuizPrint {
public:
    // Without a heading file, parent is told and the printout has no page.
    TQuizPrint(QWidget* parent, const std::vector<const TReaction*>& questions,
               const TPrintedParts& parts = {});

    QString Title() const { return "Quiz"; }
    // The name a file of this printout is offered under in the working folder.
    const QString& FileName() const { return File; }
    TPageRange GetDialogInfo() const { return Quiz.PageRange(); }
    // pageSize is the printable page in device pixels; printing starts at fromPage.
    void SetPrintParams(QSize pageSize, int fromPage);
    bool HasPage() const { return Quiz.HasPage(); }
    // Prints the next page in the printing font, a character 1/72 of the page high, its
    // equations in the formula style at the same height.
    void PrintPage(QPainter& painter);

    const TQuizPages& Pages() const { return Quiz; }

private:
    TQuizPages Quiz;
    QString File;
    QSize PageSize;
};
