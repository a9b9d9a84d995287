#pragma once

#include <QWidget>

class QLabel;

namespace install {

// "Copying files...": a small captioned window over the main window, with the line of the file
// being copied.
class TCopyStatusWindow : public QWidget {
public:
    explicit TCopyStatusWindow(QWidget* parent);

    // Shows the window at (100, 100) of its parent.
    void Show();
    void SetStatus(const QString& text);
    QString Status() const;

private:
    QLabel* Line;
};

} // namespace install
