#pragma once
// The list's find bar: a text to look for among the rows. Typing asks for the row from the
// current one on, Enter for the next, Shift+Enter for the previous; Esc closes the bar.

#include "editor/find_row.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

class TFindBar : public QWidget {
    Q_OBJECT
public:
    // What the bar shows beside the text ("3 of 12"), and what a screen reader hears of the row
    // found with it.
    struct TStatus {
        QString Shown;
        QString Row;
    };
    // find is asked for a row holding the text and answers with the status.
    using TFind = std::function<TStatus(const QString& text, TFindStep step)>;
    TFindBar(QWidget* parent, TFind find, std::function<void()> closed);

    // Shows the bar with its text selected, ready for typing.
    void Open();
    // Hides the bar and tells its owner.
    void Close();

    QLineEdit* Edit;
    QLabel* Status;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Find(TFindStep step);

    TFind FindRow;
    std::function<void()> Closed;
};
