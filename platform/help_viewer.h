#pragma once
// The help viewer: one window per help file, with contents, back and forward, find, and close.

#include <QUrl>
#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace platform {

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    // Placed over owner when there is one; it closes with its own close box, Esc or HELP_QUIT.
    THelpViewer(const QString& fileName, QWidget* owner);

    const QString& FileName() const { return HelpFile; }
    // The page shown; empty while the viewer reports a missing file.
    QUrl Page() const;

    // Moves the window next to other, to its right or left where the screen has room, so that
    // both can be read.
    void PlaceBeside(const QWidget& other);

    // Looks the file up again and shows its first page, or the section whose id is section,
    // bringing the window forward.
    void Show(const QString& section);

private:
    void FindNext();

    QString HelpFile;
    QTextBrowser* Browser;
    QLineEdit* FindBox;
};

} // namespace platform
