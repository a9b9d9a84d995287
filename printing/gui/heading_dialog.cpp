#include "printing/gui/heading_dialog.h"

#include "printing/heading_file.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int EditId = 101;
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
        {TControlKind::MultiLineEdit, EditId, "", 3, 10, 244, 25, "Quiz heading"},
        {TControlKind::Static, -1, "Change the quiz heading above as needed.", 53, 48, 161, 9},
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
    : TDialog(parent, HeadingTemplate), Heading(heading), Edit(Control<QPlainTextEdit>(EditId)) {
    Edit->setFixedWidth(WrappingWidth(*Edit));
    Edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(Edit->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { KeepToLimit(position, added); });
    Edit->setPlainText(QString::fromStdString(*heading));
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

// What was just put in beyond the limit, typed or pasted, is taken out again.
void THeadingDialog::KeepToLimit(int position, int added) {
    QTextDocument* document = Edit->document();
    const int excess = document->characterCount() - 1 - int(HeadingLimit);
    if (excess <= 0 || added <= 0)
        return;
    // A change can be reported to reach past the end of the text.
    const int end = std::min(position + added, document->characterCount() - 1);
    QTextCursor cursor(document);
    cursor.setPosition(end);
    cursor.setPosition(std::max(0, end - excess), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

QString THeadingDialog::FormattedText() const {
    QTextDocument* document = Edit->document();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout* layout = block.layout();
        if (layout->lineCount() == 0)
            lines << block.text();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines.join('\n');
}

void THeadingDialog::CmOk() {
    *Heading = FitHeading(FormattedText().toStdString());
    EndDialog(IDOK);
}
