#pragma once
// The question above a keyboard, where it reads as reactants with their states: drawn in the
// formula style of the views below it and wrapped to its width. It stays a static text of the
// question as written, so a screen reader reads it as any question.

#include "assistant/question_line.h"

#include <QLabel>

class TQuestionLabel : public QLabel {
    Q_OBJECT
public:
    TQuestionLabel(const QString& question, TQuestionWords words);

    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TQuestionWords Words;
};
