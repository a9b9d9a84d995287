#include "quiz/gui/result_window.h"

#include "chem/spoken.h"
#include "platform/formula_style.h"
#include "platform/qt_dc.h"
#include "tutoring/gui/steps_window.h"

#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

const TDialogTemplate ResultTemplate = {"Sorry, you are incorrect",
                                        71,
                                        48,
                                        319,
                                        168,
                                        "MS Sans Serif",
                                        8,
                                        {{TControlKind::DefPushButton, IDOK, "OK", 136, 144, 50, 16}}};

TResultLayout Measure(QWidget& window, const TEquationText& correctText, const TEquationText& answerText,
                      const std::string& question, int points, int score, int total) {
    platform::TMeasureDC text(window.font());
    platform::TMeasureDC formula(platform::FormulaFont());
    return LayoutResult(text, formula, correctText, answerText, question, points, score, total);
}

} // namespace

TResultWindow::TResultWindow(QWidget* parent, const TEquationText& correctText,
                             const TEquationText& answerText, const std::string& question, int points,
                             int score, int total, std::optional<TSteps> steps)
    : TDialog(parent, ResultTemplate),
      Items(Measure(*this, correctText, answerText, question, points, score, total)),
      Steps(std::move(steps)) {
    QStringList lines;
    for (const std::string& line : Items.Lines)
        lines << QString::fromStdString(Spoken(line));
    setAccessibleDescription(lines.join('\n'));
    GrowToFit();
    if (!Steps)
        return;
    QWidget* ok = Control(IDOK);
    auto* stepsButton = new QPushButton(StepsLabel);
    AddControl(StepsButton, stepsButton,
               ok->geometry().translated(ok->width() + Units().Rect(0, 0, 8, 0).width(), 0));
    Bind(StepsButton, [this] { ShowSteps(this, *Steps); });
}

// The rows in the formula style take more room than the template was made for: the dialog grows
// to hold them all, with OK one text line below the last, and OK keeps its place across the middle.
void TResultWindow::GrowToFit() {
    QRect content(Items.Question.X, Items.Question.Y, Items.Question.Width, Items.Question.Height);
    for (const TResultItem& item : Items.Items)
        content |= QRect(item.X, item.Y, item.Width, item.Height);
    QWidget* ok = Control(IDOK);
    const int below = height() - ok->y() - ok->height();
    const int okTop = std::max(ok->y(), content.bottom() + 1 + fontMetrics().height());
    const QSize fit(std::max(width(), content.right() + 1 + content.left()),
                    std::max(height(), okTop + ok->height() + below));
    ok->move(ok->x() + (fit.width() - width()) / 2, okTop);
    setFixedSize(fit);
}

void TResultWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const TResultItem& question = Items.Question;
    painter.drawText(QRect(question.X, question.Y, question.Width, question.Height),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(question.Text));
    const QFont formula = platform::FormulaFont();
    platform::TQtDC dc(painter);
    for (const TResultItem& item : Items.Items) {
        painter.setFont(item.Font == TResultFont::Formula ? formula : font());
        dc.TextOut(item.X, item.Y, item.Text, item.Script);
    }
}
