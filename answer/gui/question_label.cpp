#include "answer/gui/question_label.h"

#include "platform/formula_style.h"
#include "platform/qt_dc.h"

#include <QPainter>

TQuestionLabel::TQuestionLabel(const QString& question, TQuestionWords words)
    : QLabel(question), Words(std::move(words)) {
    setTextFormat(Qt::PlainText);
    setFont(platform::FormulaFont());
}

int TQuestionLabel::heightForWidth(int width) const {
    platform::TMeasureDC dc(font());
    return DrawQuestion(dc, Words, width).Height;
}

void TQuestionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    platform::TQtDC dc(painter);
    DrawQuestion(dc, Words, width());
}
