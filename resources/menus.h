#pragma once
// The two menu bars as data. A bar holds pop-ups and commands placed on the bar itself; the texts
// are shown as they stand, "&" marking the mnemonic ("&Start...F3" carries its key in the text).

#include <string_view>
#include <vector>

enum class TMenuItemKind { Command, Popup, Separator };

struct TMenuItem {
    TMenuItemKind Kind = TMenuItemKind::Separator;
    std::string_view Text;
    int Command = 0;
    std::vector<TMenuItem> Items; // a pop-up's entries
};

using TMenu = std::vector<TMenuItem>;

// Menu resource 2, the quiz mode's bar.
extern const TMenu QuizMenu;
// Menu resource MENU_1, the edit mode's bar.
extern const TMenu EditMenu;
