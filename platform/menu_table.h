#pragma once
// Menu bars and keyboard shortcuts as data. A bar holds pop-ups and commands placed on the bar
// itself; the texts are shown as they stand, "&" marking the mnemonic.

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

// A named key; None where the shortcut is a character typed with Alt or Control.
enum class TVirtualKey { None, Insert, Delete, F1, F3, F4 };

struct TAccelerator {
    char Char; // the character pressed with Alt (or Control), 0 for a named key
    TVirtualKey Key;
    int Command;
    bool WithControl = false; // Char is pressed with Control, not Alt
};
