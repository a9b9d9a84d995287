#pragma once
// The one look of every drawn formula, in every equation view: a face in which I, l and 1 differ
// at a glance, at one and a half times the desktop's text size. Charges are drawn with a true
// minus sign by TQtDC; the stored and shown texts keep '-'.

#include <QFont>

namespace platform {

QFont FormulaFont();

} // namespace platform
