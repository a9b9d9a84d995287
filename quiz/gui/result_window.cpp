#include "quiz/gui/result_window.h"

#include "platform/qt_dc.h"

#include <QPainter>
#include <QStringList>

namespace {

const TDialogTemplate ResultTemplate = {"Sorry, you are incorrect",
                                        71,
                                        48,
                                        319,
                                        168,
                                        "MS Sans Serif",
                                        8,
                                        {{TControlKind::DefPushButton, 1, "OK", 136, 144, 50, 16}}};

TResultLayout Measure(QWidget& window, const TEquationText& correctText, const TEquationText& answerText,
                      const std::string& question, int points, int score, int total) {
    platform::TMeasureDC dc(window.font());
    return LayoutResult(dc, correctText, answerText, question, points, score, total);
}

} // namespace

TResultWindow::TResultWindow(QWidget* parent, const TEquationText& correctText,
                             const TEquationText& answerText, const std::string& question, int points,
                             int score, int total)
    : TDialog(parent, ResultTemplate),
      Items(Measure(*this, correctText, answerText, question, points, score, total)) {
    QStringList lines;
    for (const std::string& line : Items.Lines)
        lines << QString::fromStdString(line);
    setAccessibleDescription(lines.join('\n'));
}

void TResultWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const TResultItem& question = Items.Question;
    painter.drawText(QRect(question.X, question.Y, question.Width, question.Height),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(question.Text));
    platform::TQtDC dc(painter);
    for (const TResultItem& item : Items.Items)
        dc.TextOut(item.X, item.Y, item.Text, item.Script);
}
