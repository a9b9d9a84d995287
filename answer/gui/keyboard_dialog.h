#pragma once
// The base of the dialogs that carry the element keyboard: built from the keyboard's layout, with
// every key bound to PressKey and the buttons kept in step with the keyboard's rules.

#include "answer/keyboard_layout.h"
#include "platform/dialog.h"

class TKeyDialog : public platform::TDialog {
    Q_OBJECT
public:
    // The layout's buttons first, then the dialog's own controls; place and size in dialog units.
    TKeyDialog(QWidget* parent, TKeyboardDialog dialog, QRect place,
               std::vector<TControlTemplate> ownControls = {});

protected:
    virtual void PressKey(const TKeyButton& key) = 0;
    virtual bool IsKeyEnabled(const TKeyButton& key) const = 0;
    // Enables or disables each key's button as IsKeyEnabled says.
    void UpdateKeys();
    // The question above the keyboard, a static that exposes its text.
    void AddQuestion(const char* question);

private:
    const TKeyboardLayout& Layout;
};
