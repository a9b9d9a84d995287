/*
 * Gives a screen reader its own view of a marked text browser, taken from the page's plain text.
 * ReadAsPlainText installs a factory with Qt and marks the browser; when Qt asks for an accessible
 * interface, the factory answers for marked browsers only. The interface keeps no text or
 * selection of its own: it reads and changes the browser's document and cursor, so both sides
 * agree on offsets.
 */
#include "platform/help_text.h"

#include <QAccessibleWidget>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

namespace platform {

namespace {

constexpr const char* ReadAsPlain = "kemReadAsPlainText";

// One object serves both interfaces: the widget part supplies role, state and name, the text part
// offsets, selection and geometry.
class THelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit THelpTextAccessible(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText) {}

    // The text interface is a second base class, at another address within the object, so the
    // pointer has to be cast before it goes out as void*.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The role is that of an editable text, so the state has to say that the page can only be read
    // and selected.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Browser()->toPlainText() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override {
        return Browser()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    // The last cursor position equals the length of the plain text, found without building that
    // text.
    int characterCount() const override {
        QTextCursor cursor(Browser()->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Browser()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    // The anchor goes to the start and the cursor to the end, so equal offsets drop the selection
    // and just move the cursor; setCursorPosition relies on this.
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamped(offset));
        // The rectangle is relative to the viewport, while accessibility clients expect screen
        // coordinates; offsetAtPoint maps the other way.
        const QRect rect = Browser()->cursorRect(cursor);
        return QRect(Browser()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        Browser()->ensureCursorVisible();
    }
    // No formatting is reported, and each character counts as a run of its own.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset + 1;
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a QTextBrowser.
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }
    // On a page of 10 characters, -3 gives 0 and 25 gives 10; 10 itself, behind the last
    // character, is a valid cursor position.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// Null means "not mine": Qt then goes on to its other factories, so unmarked browsers keep their
// usual interface.
QAccessibleInterface* HelpTextAccessible(const QString&, QObject* object) {
    auto* browser = qobject_cast<QTextBrowser*>(object);
    if (browser && browser->property(ReadAsPlain).toBool())
        return new THelpTextAccessible(browser);
    return nullptr;
}

} // namespace

void ReadAsPlainText(QTextBrowser& browser) {
    // The static's initialiser runs once, so the factory is installed a single time however many
    // browsers are marked.
    [[maybe_unused]] static const bool readAsPlain = (QAccessible::installFactory(HelpTextAccessible), true);
    browser.setProperty(ReadAsPlain, true);
}

} // namespace platform
