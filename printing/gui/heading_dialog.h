#pragma once
// The quiz heading, edited before every printed quiz.

#include "platform/dialog.h"

#include <string>

class QPlainTextEdit;

class THeadingDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The box starts with *heading. OK leaves the edited heading in *heading, with a line break
    // wherever the box wrapped a line, cut to HeadingLimit characters; Cancel leaves it as it was.
    THeadingDialog(QWidget* parent, std::string* heading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepToLimit(int position, int added);
    // The box's text with a line break at every place where it wrapped a line.
    QString FormattedText() const;
    void CmOk();

    std::string* Heading;
    QPlainTextEdit* Edit;
};
