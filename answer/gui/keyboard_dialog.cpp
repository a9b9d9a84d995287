#include "answer/gui/keyboard_dialog.h"

#include "answer/gui/question_label.h"
#include "library/text_encoding.h"
#include "platform/formula_style.h"
#include "platform/message_box.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

static_assert(AcceptButtonId == IDOK && LeaveButtonId == IDCANCEL,
              "the command row ends as the dialog's OK and Cancel do");

namespace {

TDialogTemplate KeyboardTemplate(const TKeyboardLayout& layout, QRect place,
                                 std::vector<TControlTemplate> ownControls) {
    TDialogTemplate result{layout.Caption, place.x(),       place.y(), place.width(),
                           place.height(), "MS Sans Serif", 8,         {}};
    for (const TKeyButton& key : layout.Buttons)
        result.Controls.push_back(
            {key.Id == AcceptButtonId ? TControlKind::DefPushButton : TControlKind::PushButton, key.Id,
             key.Label, key.X, key.Y, key.Width, key.Height});
    result.Controls.insert(result.Controls.end(), ownControls.begin(), ownControls.end());
    return result;
}

// Element symbols in the face of the formulas, so that the I key does not read as the l of Cl.
QFont KeyFont(const QFont& dialogFont) {
    QFont font = platform::FormulaFont();
    font.setPointSizeF(dialogFont.pointSizeF());
    return font;
}

} // namespace

TKeyDialog::TKeyDialog(QWidget* parent, TKeyboardDialog dialog, QRect place,
                       std::vector<TControlTemplate> ownControls)
    : TDialog(parent, KeyboardTemplate(KeyboardLayout(dialog), place, std::move(ownControls))),
      Layout(KeyboardLayout(dialog)), Grid(Layout) {
    for (const TKeyButton& key : Layout.Buttons) {
        if (key.Group == TKeyGroup::Command)
            continue;
        // Reached by Tab and the arrow keys; a click leaves the focus where it is.
        QWidget* button = Control(key.Id);
        if (key.Group == TKeyGroup::Element)
            button->setFont(KeyFont(button->font()));
        // The label is the key's name; a screen reader tells what it stands for as well.
        button->setAccessibleDescription(QString::fromStdString(KeyDescription(key)));
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        KeyIds[button] = key.Id;
        Bind(key.Id, [this, &key] {
            PressKey(key);
            UpdateKeys();
        });
    }
    // The dialog opens with the focus on its default button: Enter checks, Shift+Tab enters the grid.
    if (QWidget* ok = Control(IDOK))
        ok->setFocus();
}

int TKeyDialog::KeyOf(const QWidget* widget) const {
    const auto found = KeyIds.find(widget);
    return found == KeyIds.end() ? 0 : found->second;
}

void TKeyDialog::FocusKey(int id, Qt::FocusReason reason) {
    LastKey = id;
    Control(id)->setFocus(reason);
}

void TKeyDialog::UpdateKeys() {
    const int focusedKey = KeyOf(focusWidget());
    Updating = true;
    for (const TKeyButton& key : Layout.Buttons)
        if (key.Group != TKeyGroup::Command)
            Control(key.Id)->setEnabled(IsKeyEnabled(key));
    Updating = false;
    if (focusedKey == 0 || Enabled(focusedKey))
        return;
    if (const int next = Grid.NextEnabled(focusedKey, Enabled))
        FocusKey(next, Qt::OtherFocusReason);
    else
        focusNextPrevChild(true);
}

// The Tab order: the controls that take the focus by Tab, in the dialog's order, with the whole
// grid as one stop where its first key stands.
bool TKeyDialog::focusNextPrevChild(bool next) {
    if (Updating)
        return true; // UpdateKeys moves the focus itself once every key is set
    constexpr QWidget* GridStop = nullptr;
    std::vector<QWidget*> stops;
    bool gridAdded = false;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (KeyOf(w) != 0) {
            if (!gridAdded)
                stops.push_back(GridStop);
            gridAdded = true;
        } else if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) &&
                   (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            stops.push_back(w);
        }
    }
    const int gridKey = Grid.NextEnabled(LastKey, Enabled);
    QWidget* focused = focusWidget();
    const auto current = std::find(stops.begin(), stops.end(), KeyOf(focused) != 0 ? GridStop : focused);
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t i = current == stops.end() ? (next ? -1 : 0) : current - stops.begin();
    for (std::ptrdiff_t tries = 0; tries < n; ++tries) {
        i = (i + (next ? 1 : n - 1)) % n;
        const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
        if (stops[static_cast<std::size_t>(i)] != GridStop) {
            stops[static_cast<std::size_t>(i)]->setFocus(reason);
            return true;
        }
        if (gridKey != 0) {
            FocusKey(gridKey, reason);
            return true;
        }
    }
    return TDialog::focusNextPrevChild(next);
}

bool TKeyDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* key = qobject_cast<QPushButton*>(watched);
    const int id = KeyOf(key);
    if (id == 0)
        return TDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        LastKey = id;
    if (event->type() != QEvent::KeyPress)
        return TDialog::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (press->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const TGridMove move = press->key() == Qt::Key_Left    ? TGridMove::Left
                               : press->key() == Qt::Key_Right ? TGridMove::Right
                               : press->key() == Qt::Key_Up    ? TGridMove::Up
                                                               : TGridMove::Down;
        FocusKey(Grid.Move(id, move, Enabled), Qt::OtherFocusReason);
        return true;
    }
    default:
        return false;
    }
}

namespace {

// The character a key press types, or 0 for one that types none (a command, a shortcut).
char TypedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return '\0';
    if (event.key() == Qt::Key_Backspace)
        return TypedBackspace;
    const QString text = event.text();
    return text.size() == 1 && text[0] >= QChar(' ') && text[0] <= QChar('~') ? text[0].toLatin1() : '\0';
}

} // namespace

void TKeyDialog::keyPressEvent(QKeyEvent* event) {
    const char typed = TypedCharacter(*event);
    if (typed == '\0')
        return TDialog::keyPressEvent(event);
    if (TypeCharacter(typed) == TTyped::Refused)
        platform::MessageBeep();
    if (TypedView && qobject_cast<QAbstractButton*>(focusWidget()))
        TypedView->setFocus(Qt::OtherFocusReason);
    UpdateKeys();
}

void TKeyDialog::AddQuestion(const char* question) {
    const std::string text = TextAsUtf8(question);
    std::optional<TQuestionWords> words = FormulaQuestion(text);
    if (!words) {
        TDialog::AddQuestion(QString::fromStdString(text), QRect(10, 10, 450, 35));
        return;
    }
    // As wide as the views below it and as high as its lines, with the keys moved down where it
    // needs more than one line.
    auto* label = new TQuestionLabel(QString::fromStdString(text), std::move(*words));
    const int width = this->width() - 20;
    TDialog::AddQuestion(label, QRect(10, 10, width, std::max(35, label->heightForWidth(width))));
    int keysTop = height();
    for (const TKeyButton& key : Layout.Buttons)
        keysTop = std::min(keysTop, Control(key.Id)->y());
    platform::MakeRoom(*this, keysTop, label->y() + label->heightForWidth(width) + 4 - keysTop);
}
