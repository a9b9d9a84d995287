#pragma once
// The base of the dialogs that carry the element keyboard: built from the keyboard's layout, with
// every key bound to PressKey and the buttons kept in step with the keyboard's rules.
//
// The keyboard works without a mouse: the grid of keys is one stop of the Tab order, the arrow
// keys move the focus over the grid (disabled keys skipped, wrapping within a row), and Space
// presses the focused key. Characters typed anywhere but in a text field press the keys they
// name, and a refused one beeps; Enter presses the default button wherever the focus is. A click
// on a key leaves the focus where it was.

#include "answer/key_grid.h"
#include "answer/keyboard_layout.h"
#include "answer/typing.h"
#include "platform/dialog.h"

#include <map>

class TKeyDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The layout's buttons first, then the dialog's own controls; place and size in dialog units.
    TKeyDialog(QWidget* parent, TKeyboardDialog dialog, QRect place,
               std::vector<TControlTemplate> ownControls = {});

protected:
    virtual void PressKey(const TKeyButton& key) = 0;
    virtual bool IsKeyEnabled(const TKeyButton& key) const = 0;
    // Types one character on the keyboard and shows what it entered.
    virtual TTyped TypeCharacter(char c) = 0;
    // The view of what is typed. Typing moves the focus there from a button, so that a Space
    // typed next separates instead of pressing the button.
    void SetTypedView(QWidget* view) { TypedView = view; }
    // Enables or disables each key's button as IsKeyEnabled says. A focused key that is disabled
    // hands the focus on to the next enabled key, or out of the grid when there is none.
    void UpdateKeys();
    // The question above the keyboard: drawn in the formula style where it reads as reactants,
    // otherwise as the teacher wrote it.
    void AddQuestion(const char* question);

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The id of the key whose button widget is, or 0.
    int KeyOf(const QWidget* widget) const;
    void FocusKey(int id, Qt::FocusReason reason);

    const TKeyboardLayout& Layout;
    const TKeyGrid Grid;
    std::map<const QWidget*, int> KeyIds;
    const TKeyGrid::TEnabled Enabled = [this](int id) { return Control(id)->isEnabled(); };
    QWidget* TypedView = nullptr;
    int LastKey = 0; // the key that last had the focus: Tab comes back to it
    bool Updating = false;
};
