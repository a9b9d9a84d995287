#pragma once
// The help viewer's page as a screen reader reads it. Qt's text edits expose the characters that
// mark the start and end of each table cell (U+FDD0, U+FDD1) as text, so a table is read out as
// noise; here each reads as a line break, as the page's plain text has it, and every offset stays
// that of the document.

class QTextBrowser;

namespace platform {

// The browser is read through the page's plain text from now on.
void ReadAsPlainText(QTextBrowser& browser);

} // namespace platform
