#include "editor/gui/find_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

TFindBar::TFindBar(QWidget* parent, TFind find, std::function<void()> closed)
    : QWidget(parent), FindRow(std::move(find)), Closed(std::move(closed)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    setAccessibleName("Find bar");
    auto* label = new QLabel("&Find:", this);
    Edit = new QLineEdit(this);
    Edit->setAccessibleName("Find");
    Edit->setAccessibleDescription("A question or an equation, formulas written like SO4^2-");
    label->setBuddy(Edit);
    Status = new QLabel(this);
    layout->addWidget(label);
    layout->addWidget(Edit, 1);
    layout->addWidget(Status);
    // The bar speaks in the desktop's text, not in the list's formula style.
    setFont(QApplication::font());
    setAutoFillBackground(true);
    connect(Edit, &QLineEdit::textEdited, this, [this] { Find(TFindStep::Here); });
    Edit->installEventFilter(this);
    hide();
}

void TFindBar::Open() {
    show();
    raise();
    Edit->selectAll();
    Edit->setFocus();
}

void TFindBar::Close() {
    hide();
    Closed();
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Find(key->modifiers() & Qt::ShiftModifier ? TFindStep::Previous : TFindStep::Next);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFindBar::Find(TFindStep step) {
    const TStatus status = FindRow(Edit->text(), step);
    Status->setText(status.Shown);
    // Named anew, so that a screen reader is told of the change while the focus stays in the field.
    Status->setAccessibleName(status.Shown);
    Status->setAccessibleDescription(status.Row);
}
