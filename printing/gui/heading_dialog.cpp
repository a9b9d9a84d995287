#include "printing/gui/heading_dialog.h"

#include "printing/heading_file.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A heading line is as wide as the box: this many characters of its fixed-pitch font.
constexpr int HeadingColumns = 60;

const TDialogTemplate HeadingTemplate = {
    "Edit Quiz Heading",
    57,
    93,
    250,
    112,
    "Courier",
    10,
    {
        {TControlKind::MultiLineEdit, THeadingDialog::EditId, "", 3, 10, 244, 25, "Quiz heading"},
        {TControlKind::Static, -1, "Change the quiz heading above as needed.", 53, 48, 161, 9},
        {TControlKind::Static, THeadingDialog::RoomId, "", 53, 62, 161, 9},
        {TControlKind::DefPushButton, IDOK, "OK", 33, 88, 43, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 172, 88, 43, 16},
    }};

// The width of a box that wraps its lines after HeadingColumns characters of its fixed-pitch
// font: room for them, the text's margins, the frame and the cursor, and less than one more.
int WrappingWidth(const QPlainTextEdit& edit) {
    const double text = QFontMetricsF(edit.font()).horizontalAdvance(QString(HeadingColumns, 'M'));
    return int(std::ceil(text + 2 * edit.document()->documentMargin())) + 2 * edit.frameWidth() +
           edit.cursorWidth() + 1;
}

} // namespace

THeadingDialog::THeadingDialog(QWidget* parent, std::string* heading)
    : TDialog(parent, HeadingTemplate), Heading(heading), Edit(Control<QPlainTextEdit>(EditId)),
      Room(Control<QLabel>(RoomId)) {
    Edit->setFixedWidth(WrappingWidth(*Edit));
    Edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(Edit->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { KeepToLimit(position, added); });
    Edit->setPlainText(QString::fromStdString(*heading));
    KeepToLimit(0, 0);
    Edit->moveCursor(QTextCursor::End);
    Edit->setFocus();
    Edit->installEventFilter(this);
    Bind(IDOK, [this] { CmOk(); });
}

// Enter presses OK; Ctrl+Enter (or Shift+Enter) starts a new line of the heading, as it does in
// the window system's own edit boxes.
bool THeadingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
            Edit->insertPlainText("\n");
            return true;
        }
    }
    return TDialog::eventFilter(watched, event);
}

// What was just put in beyond the limit, typed or pasted, is taken out again: as much of its end as
// needed and no more. The limit counts the heading as OK gives it back, a break wherever the box
// wraps a line included, so OK never cuts what the box shows.
void THeadingDialog::KeepToLimit(int position, int added) {
    const QString text = Edit->toPlainText();
    const auto fits = [this](const QString& candidate) {
        return HeadingLength(FormattedText(candidate).toStdString()) <= HeadingLimit;
    };
    // A change can be reported to reach past the end of the text.
    const int end = std::min(position + std::max(added, 0), int(text.size()));
    if (!fits(text) && end > position) {
        int kept = 0; // of the characters put in; the most that fit
        for (int tooMany = end - position + 1; tooMany - kept > 1;) {
            const int middle = (kept + tooMany) / 2;
            (fits(text.left(position + middle) + text.mid(end)) ? kept : tooMany) = middle;
        }
        QTextCursor cursor(Edit->document());
        cursor.setPosition(end);
        cursor.setPosition(position + kept, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    Room->setText(QString::fromStdString(HeadingRoomText(FormattedText(Edit->toPlainText()).toStdString())));
    Edit->setAccessibleDescription(Room->text());
}

// Each line is laid out as the box lays it out, HeadingColumns characters wide.
QString THeadingDialog::FormattedText(const QString& text) const {
    const double width = QFontMetricsF(Edit->font()).horizontalAdvance(QString(HeadingColumns, 'M'));
    QTextOption option;
    option.setWrapMode(Edit->wordWrapMode());
    QStringList lines;
    for (const QString& hardLine : text.split('\n')) {
        QTextLayout layout(hardLine, Edit->font());
        layout.setTextOption(option);
        layout.beginLayout();
        // Less than one more character fits beside the last.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width + 0.5);
        layout.endLayout();
        if (layout.lineCount() == 0)
            lines << hardLine;
        for (int i = 0; i < layout.lineCount(); ++i)
            lines << hardLine.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    }
    return lines.join('\n');
}

void THeadingDialog::CmOk() {
    *Heading = FitHeading(FormattedText(Edit->toPlainText()).toStdString());
    EndDialog(IDOK);
}
