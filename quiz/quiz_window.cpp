#include "quiz/quiz_window.h"

#include "chem/equation_line.h"
#include "library/load_reactions.h"
#include "platform/qt_dc.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

TReactionList LoadedReactions(QWidget* owner) {
    TReactionList list;
    LoadReactions(list, owner);
    return list;
}

} // namespace

TQuizWindow::TQuizWindow(QWidget* parent) : QWidget(parent), Quiz(LoadedReactions(this)) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    setGeometry(screen.width() / 9, screen.height() / 9, 6 * (screen.width() / 9), 6 * (screen.height() / 9));
    setAutoFillBackground(true);
    UpdateAccessibleText();
}

bool TQuizWindow::Command(int) { return false; }

void TQuizWindow::Paint(QPainter& painter) {
    platform::TQtDC dc(painter);
    dc.TextOut(30, 10, QuizPrompt);
    const std::string scoreLine = Quiz.ScoreLine();
    if (!scoreLine.empty())
        dc.TextOut(30, 10 + 3 * LineHeight(dc), scoreLine);
}

void TQuizWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TQuizWindow::UpdateAccessibleText() {
    setAccessibleName(QuizPrompt);
    setAccessibleDescription(QString::fromStdString(Quiz.ScoreLine()));
}
