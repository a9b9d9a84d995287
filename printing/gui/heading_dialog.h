#pragma once
// The quiz heading, edited before every printed quiz.

#include "platform/dialog.h"

#include <string>

class QLabel;
class QPlainTextEdit;

class THeadingDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The box starts with *heading as it holds it (FitHeading). OK, or Ctrl+Enter, leaves the
    // edited heading in *heading, a line break only where the teacher made one; Cancel leaves it
    // as it was. Enter in the box starts a new line.
    THeadingDialog(QWidget* parent, std::string* heading);

    static constexpr int EditId = 101; // the heading's box
    static constexpr int RoomId = 102; // the characters left in the cursor's line

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes out what was just put in beyond the heading's lines, or puts back what was taken out
    // when that joined lines too long, and shows the room left.
    void KeepToLimit(int position, int removed, int added);
    void ShowRoom();
    void CmOk();

    std::string* Heading;
    QString Held; // the box's text after the last change, within the heading's lines
    QPlainTextEdit* Edit;
    QLabel* Room;
};
