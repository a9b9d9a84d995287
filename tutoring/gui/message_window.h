#pragma once
// The bordered message windows of the tutoring dialogs: lines of text in the dialog's font with a
// formula in the formula style, as the core builds them; a screen reader gets the same lines with
// each charge in the library text notation.

#include "tutoring/message_lines.h"

#include <QFrame>

class QAbstractScrollArea;
class QPainter;

// The templates leave the height of text for the system font; where a view drawn in the formula
// style needs more, everything from y down moves by dy and the dialog grows by as much.
void MakeRoom(QWidget& dialog, int y, int dy);
// Room around drawn formulas, so that raised charges and lowered digits are not cut off.
inline constexpr int FormulaMargin = 4;
// The height of a line of the formula style, and the width of a view of one formula in it: room
// for the ten letters its field can hold.
int FormulaHeight();
int FormulaFieldWidth();
// The height of an answer window in a tutoring dialog: one line of formulas and its scroll bar.
int AnswerViewHeight(const QAbstractScrollArea& answerWindow);

class THintWindow : public QFrame {
    Q_OBJECT
public:
    THintWindow(QWidget* parent, const QString& name);

    // A screen reader gets the lines as the window's description.
    void SetLines(TLines lines);
    const TLines& Lines() const { return Shown; }
    // The height the window needs for its lines, border included.
    int LinesHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the lines from (x, 0) inside the border.
    void PaintLines(QPainter& painter, int x);
    // Gives the lines, in the library notation, to a screen reader.
    virtual void ExposeLines(const QString& text);

private:
    TLines Shown;
};

// The message of a tutoring dialog. A screen reader reads it as a static text of the message, the
// first of the dialog's children, and as the dialog's own description, so that opening the dialog
// reads the message before the control that has the focus.
class TMessageWindow : public THintWindow {
    Q_OBJECT
public:
    explicit TMessageWindow(QWidget* dialog);

protected:
    void ExposeLines(const QString& text) override;
};
