#pragma once
// Acting on the tutoring dialogs like a student, for the widget tests.

#include "answer/keyboard_layout.h"
#include "platform/test_hooks.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Presses the keyboard's buttons named by their labels, "Ag 1+ + Cl 1- -> Ag Cl".
inline void Type(QDialog& dialog, TKeyboardDialog layout, const std::string& keys) {
    std::istringstream in(keys);
    for (std::string label; in >> label;) {
        const auto& buttons = KeyboardLayout(layout).Buttons;
        auto key = std::find_if(buttons.begin(), buttons.end(),
                                [&](const TKeyButton& b) { return b.Label == label; });
        ASSERT_NE(key, buttons.end()) << label;
        ASSERT_TRUE(platform::ControlOf(dialog, key->Id)->isEnabled()) << label << " in " << keys;
        platform::Click(dialog, key->Id);
    }
}

// Chooses an entry of a drop-down list as the student does, with the keyboard.
inline void Choose(QDialog& dialog, int id, const QString& entry) {
    auto* list = platform::ControlOf<QComboBox>(dialog, id);
    ASSERT_NE(list, nullptr);
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}
