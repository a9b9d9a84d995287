#pragma once
// The quiz heading, edited before every printed quiz.

#include "platform/dialog.h"

#include <string>

class QLabel;
class QPlainTextEdit;

class THeadingDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The box starts with *heading. OK leaves the edited heading in *heading, with a line break
    // wherever the box wrapped a line, cut to HeadingLimit characters; Cancel leaves it as it was.
    THeadingDialog(QWidget* parent, std::string* heading);

    static constexpr int EditId = 101; // the heading's box
    static constexpr int RoomId = 102; // the characters left

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes out what was just put in beyond HeadingLimit and shows the room left.
    void KeepToLimit(int position, int added);
    // text with a line break at every place where the box wraps a line of it.
    QString FormattedText(const QString& text) const;
    void CmOk();

    std::string* Heading;
    QPlainTextEdit* Edit;
    QLabel* Room;
};
