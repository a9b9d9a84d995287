#include "printing/gui/heading_dialog.h"

#include "printing/heading_file.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {

const TDialogTemplate HeadingTemplate = {
    "Edit Quiz Heading",
    57,
    93,
    412,
    142,
    "Courier",
    10,
    {
        {TControlKind::MultiLineEdit, THeadingDialog::EditId, "", 4, 8, 404, 84, "Quiz heading"},
        {TControlKind::Static, THeadingDialog::RoomId, "", 4, 96, 200, 9},
        {TControlKind::Static, -1, "Change the quiz heading above as needed.", 4, 108, 200, 9},
        {TControlKind::Static, -1, "Up to 10 lines: Enter starts a new line,", 4, 118, 200, 9},
        {TControlKind::Static, -1, "Ctrl with Enter accepts the heading.", 4, 128, 200, 9},
        {TControlKind::DefPushButton, IDOK, "OK", 300, 114, 48, 16},
        {TControlKind::PushButton, IDCANCEL, "Cancel", 358, 114, 48, 16},
    }};

// The box shows a whole heading without wrapping a line or scrolling: HeadingMaxLines lines of
// HeadingLineLimit characters of its fixed-pitch font, its margins, its frame and the cursor.
QSize HeadingBoxSize(const QPlainTextEdit& edit) {
    const QFontMetricsF metrics(edit.font());
    const double margins = 2 * edit.document()->documentMargin() + 2 * edit.frameWidth();
    const double width = metrics.horizontalAdvance(QString(int(HeadingLineLimit), 'M'));
    return {int(std::ceil(width + margins)) + edit.cursorWidth() + 1,
            int(std::ceil(double(HeadingMaxLines) * metrics.lineSpacing() + margins))};
}

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

} // namespace

THeadingDialog::THeadingDialog(QWidget* parent, std::string* heading)
    : TDialog(parent, HeadingTemplate), Heading(heading), Edit(Control<QPlainTextEdit>(EditId)),
      Room(Control<QLabel>(RoomId)) {
    Edit->setFixedSize(HeadingBoxSize(*Edit));
    Edit->setPlainText(QString::fromStdString(FitHeading(*heading)));
    Held = Edit->toPlainText();
    connect(Edit->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { KeepToLimit(position, removed, added); });
    connect(Edit, &QPlainTextEdit::cursorPositionChanged, this, [this] { ShowRoom(); });
    Edit->moveCursor(QTextCursor::End);
    ShowRoom();
    Edit->setFocus();
    Edit->installEventFilter(this);
    Bind(IDOK, [this] { CmOk(); });
    SetHelpSection("heading");
}

// Enter (Shift+Enter too) starts a new line of the heading; Ctrl+Enter presses OK.
bool THeadingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsEnter(key) && (key.modifiers() & Qt::ControlModifier)) {
            CmOk();
            return true;
        }
        if (IsEnter(key)) {
            Edit->insertPlainText("\n");
            return true;
        }
    }
    return TDialog::eventFilter(watched, event);
}

// What was just put in beyond the heading's lines, typed or pasted, is taken out again: as much
// of its end as needed and no more. Every length is tried, longest first, as a longer part can
// fit where a shorter one does not (a line break that splits a full line). Where taking out a
// line break joined two lines into one too long, the change is undone.
void THeadingDialog::KeepToLimit(int position, int removed, int added) {
    const QString text = Edit->toPlainText();
    const auto fits = [](const QString& candidate) {
        const std::string heading = candidate.toStdString();
        return FitHeading(heading) == heading;
    };
    if (!fits(text)) {
        // A change can be reported to reach past the end of the text.
        const int end = std::min(position + std::max(added, 0), int(text.size()));
        const QString after = text.mid(end);
        // More than a whole heading never fits.
        int kept = std::min(end - position, int(HeadingMaxLines * (HeadingLineLimit + 1)));
        while (kept > 0 &&
               (text.at(position + kept - 1).isHighSurrogate() || !fits(text.left(position + kept) + after)))
            --kept;
        QTextCursor cursor(Edit->document());
        cursor.setPosition(end);
        cursor.setPosition(position + kept, QTextCursor::KeepAnchor);
        if (kept == 0 && !fits(text.left(position) + after))
            cursor.insertText(Held.mid(position, removed));
        else
            cursor.removeSelectedText();
    }
    Held = Edit->toPlainText();
    ShowRoom();
}

void THeadingDialog::ShowRoom() {
    const QString text = Edit->toPlainText();
    const auto line = static_cast<std::size_t>(text.left(Edit->textCursor().position()).count('\n'));
    Room->setText(QString::fromStdString(HeadingRoomText(text.toStdString(), line)));
    Edit->setAccessibleDescription(Room->text());
}

void THeadingDialog::CmOk() {
    *Heading = Edit->toPlainText().toStdString();
    EndDialog(IDOK);
}
