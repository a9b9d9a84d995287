#pragma once
// The view of an equation being built: drawn with lowered subscripts and raised charges, in a
// bordered window with both scroll bars, and with a caret under the place of the next symbol
// where the owner asks for one.

#include "chem/equation.h"

#include <QAbstractScrollArea>

class QPainter;

class TAnswerWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    TAnswerWindow(QWidget* parent, bool hasCaret);

    // The equation to draw, borrowed: its owner keeps it alive while the view shows it.
    void SetEquation(const TEquation* equation);
    const TEquation* Equation() const { return Shown; }
    // The equation has changed: repaint it, bring the caret into view and tell screen readers.
    void Invalidate();

    void Paint(QPainter& painter);

    const bool HasCaret;
    // Where the caret stands, in the viewport's coordinates, after the last paint.
    QRect CaretRect() const { return Caret; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowCaret();

    const TEquation* Shown = nullptr; // borrowed
    QRect Caret;
};
