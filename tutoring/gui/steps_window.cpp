/*
 * Shows the steps as drawn rows in a window fitted around them, and offers that window from the
 * answer check's message box. DrawRows serves both measuring and painting, so the size the view
 * asks for matches what it paints. ShowExclamation alternates between the box and the steps window
 * until the box is closed with another button.
 */
#include "tutoring/gui/steps_window.h"

#include "answer/gui/equation_dialog.h"
#include "chem/spoken.h"
#include "platform/formula_style.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "tutoring/gui/message_window.h"

#include <QImage>
#include <QPainter>

namespace {

const TDialogTemplate StepsTemplate = {"Steps", 40,
                                       30,      240,
                                       60,      "MS Sans Serif",
                                       8,       {{TControlKind::DefPushButton, IDOK, "OK", 95, 40, 50, 16}}};

// Draws the rows on painter, or only measures them.
TSize DrawRows(QPainter& painter, const QFont& font, const std::vector<TStepRow>& rows) {
    const int ascent = LineAscent(font);
    TFontDC text(painter, font, ascent);
    TFontDC formula(painter, platform::FormulaFont(), ascent);
    return DrawStepRows(text, formula, rows);
}

} // namespace

TStepsView::TStepsView(QWidget* parent, std::vector<TStepRow> rows) : QWidget(parent), Rows(std::move(rows)) {
    ReadFirstAsMessage(*this);
    // The text is built from the member, because the rows parameter has already been moved from.
    ExposeMessage(*this, QString::fromStdString(Spoken(StepRowsNotation(Rows))));
}

QSize TStepsView::sizeHint() const {
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    // Drawing on a one-pixel image leaves nothing to see but still returns the size: rows of 200
    // by 90 give a hint of 208 by 98.
    const TSize size = DrawRows(painter, font(), Rows);
    return {size.Width + 2 * FormulaMargin, size.Height + 2 * FormulaMargin};
}

void TStepsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(FormulaMargin, FormulaMargin);
    DrawRows(painter, font(), Rows);
}

TStepsWindow::TStepsWindow(QWidget* parent, const TSteps& steps) : TDialog(parent, StepsTemplate) {
    SetHelpSection("steps");
    View = new TStepsView(this, steps.Rows());
    const QSize view = View->sizeHint();
    AddControl(-1, View, QRect(QPoint(10, 10), view));
    // The window is as large as its lines, OK centred one text line below them.
    QWidget* ok = Control(IDOK);
    // With a view 100 high, a text line of 16 and a button of 26, OK stands at 126 and the window
    // is 162 high. The width does not fall below that of the template.
    const int okTop = 10 + view.height() + fontMetrics().height();
    const QSize fit(std::max(width(), view.width() + 20), okTop + ok->height() + 10);
    ok->move((fit.width() - ok->width()) / 2, okTop);
    setFixedSize(fit);
}

void ShowSteps(QWidget* parent, const TSteps& steps) {
    TStepsWindow window(parent, steps);
    window.Execute();
}

void TStepsBoxes::ShowExclamation(std::string_view text, std::string_view caption) {
    // The extra button is offered only when Steps holds a value, and IDMORE is the answer of that
    // button, so the dereference in the loop is never reached without steps.
    const QStringList more = Steps ? QStringList{StepsLabel} : QStringList{};
    while (platform::MessageBox(Owner, platform::ToQString(text), platform::ToQString(caption),
                                MB_OK | MB_ICONEXCLAMATION, more, CongratulationsHelp) == IDMORE)
        ShowSteps(Owner, *Steps);
}

std::unique_ptr<TMessageSink> MakeStepsBoxes(TEquationDialog& answerDialog) {
    // The boxes keep a pointer to the dialog as their owner, so the dialog must outlive them. The
    // steps are worked out once, here.
    return std::make_unique<TStepsBoxes>(&answerDialog, answerDialog.Reaction);
}
