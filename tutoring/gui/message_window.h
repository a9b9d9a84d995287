#pragma once
// The bordered message windows of the tutoring dialogs: lines of text in the dialog's font with a
// formula in the formula style, as the core builds them; a screen reader gets the same lines with
// each charge in the library text notation.

#include "tutoring/message_lines.h"

#include "chem/dc.h"

#include <QFont>
#include <QFrame>

class QAbstractScrollArea;
class QPainter;

// Draws in one font of a line that mixes two, on the baseline of the taller.
class TFontDC : public TDC {
public:
    TFontDC(QPainter& painter, const QFont& font, int lineAscent);
    void TextOut(int x, int y, std::string_view text, TScript script) override;
    TSize GetTextExtent(std::string_view text, TScript script) override;
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QPainter& Painter;
    QFont Font;
    int Shift;
};
// The ascent of a line of text in this font with formulas in the formula style.
int LineAscent(const QFont& text);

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
    // The height the window needs for its lines when it is width wide, border included.
    int LinesHeight(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the lines from (x, 0) inside the border.
    void PaintLines(QPainter& painter, int x);
    // Gives the lines, in the library notation, to a screen reader.
    virtual void ExposeLines(const QString& text);

private:
    TLines Shown;
};

// A drawn view that a screen reader reads as a static text of its message, the first of the
// dialog's children, and as the dialog's own description, so that opening the dialog reads the
// message before the control that has the focus.
void ReadFirstAsMessage(QWidget& view);
void ExposeMessage(QWidget& view, const QString& text);

// The message of a tutoring dialog, read as ReadFirstAsMessage says.
class TMessageWindow : public THintWindow {
    Q_OBJECT
public:
    explicit TMessageWindow(QWidget* dialog);

protected:
    void ExposeLines(const QString& text) override;
};
