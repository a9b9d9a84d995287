#pragma once
// Presses a keyboard dialog's buttons named by their labels, "Ag 1+ + Cl 1- -> Ag Cl", each of
// which must be there and enabled.

#include "answer/keyboard_layout.h"
#include "platform/test_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

inline void PressKeys(QDialog& dialog, TKeyboardDialog layout, const std::string& keys) {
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
