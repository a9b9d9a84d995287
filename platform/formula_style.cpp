#include "platform/formula_style.h"

#include <QFontDatabase>
#include <QWidget>

namespace platform {

QFont FormulaFont() {
    // DejaVu Serif ships with fonts-dejavu-core: its I is serifed, its l hooked, its 1 flagged.
    QFont font("DejaVu Serif");
    font.setStyleHint(QFont::Serif);
    const QFont text = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF((text.pointSizeF() > 0 ? text.pointSizeF() : 9.0) * 1.5);
    return font;
}

void MakeRoom(QWidget& dialog, int y, int dy) {
    if (dy <= 0)
        return;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->geometry().top() >= y)
            child->move(child->x(), child->y() + dy);
    dialog.setFixedSize(dialog.width(), dialog.height() + dy);
}

} // namespace platform
