#pragma once
// Presses a keyboard dialog's buttons named by their labels, "Ag 1+ + Cl 1- -> Ag Cl", each of
// which must be there and enabled; or types characters on the keyboard, "Ag+ + Cl- -> AgCl".

#include "answer/keyboard_layout.h"
#include "platform/test_hooks.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

// The id of the button labelled label in the layout; 0, a failure, when it has none.
inline int KeyId(TKeyboardDialog layout, std::string_view label) {
    const auto& buttons = KeyboardLayout(layout).Buttons;
    auto key =
        std::find_if(buttons.begin(), buttons.end(), [&](const TKeyButton& b) { return b.Label == label; });
    if (key != buttons.end())
        return key->Id;
    ADD_FAILURE() << "no key " << label;
    return 0;
}

inline void PressKeys(QDialog& dialog, TKeyboardDialog layout, const std::string& keys) {
    std::istringstream in(keys);
    for (std::string label; in >> label;) {
        const int id = KeyId(layout, label);
        ASSERT_NE(id, 0) << label;
        ASSERT_TRUE(platform::ControlOf(dialog, id)->isEnabled()) << label << " in " << keys;
        platform::Click(dialog, id);
    }
}

// Types text into the dialog as a student at the keyboard would, each character to the widget that
// has the focus then.
inline void TypeKeys(QDialog& dialog, std::string_view text) {
    QApplication::setActiveWindow(&dialog);
    for (char c : text) {
        QWidget* focus = dialog.focusWidget();
        ASSERT_NE(focus, nullptr) << text;
        QTest::keyClick(focus, c);
    }
}
