#pragma once
// The one look of every drawn formula, in every equation view: a face in which I, l and 1 differ
// at a glance, at one and a half times the desktop's text size. Charges are drawn with a true
// minus sign by TQtDC; the stored and shown texts keep '-'.

#include <QFont>

class QWidget;

namespace platform {

QFont FormulaFont();

// The templates leave the height of text for the system font; where a view drawn in the formula
// style needs more, everything from y down moves by dy and the dialog grows by as much.
void MakeRoom(QWidget& dialog, int y, int dy);

} // namespace platform
