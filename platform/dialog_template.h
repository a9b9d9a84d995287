#pragma once
// A dialog described as data: its caption, place, size and font, and a table of controls, all
// places and sizes in dialog units of the dialog's font.

#include <string_view>
#include <vector>

enum class TControlKind {
    PushButton,
    DefPushButton, // the button Enter presses
    CheckBox,
    RadioButton, // the radio buttons of one dialog form one group
    GroupBox,
    Static,
    Edit,          // single line, scrolling horizontally
    MultiLineEdit, // word wrap, no scroll bars; Enter goes to the dialog's default button
    DropDownList,  // a list to choose from, no typing
};

struct TControlTemplate {
    TControlKind Kind;
    int Id; // -1 for a control the program never addresses
    std::string_view Text;
    int X, Y, Width, Height;
    // What a screen reader calls the control when its text does not say (an edit, a list).
    std::string_view Name = {};
};

struct TDialogTemplate {
    std::string_view Caption;
    int X, Y, Width, Height;   // place relative to the owner window; size of the client area
    std::string_view FontName; // empty for the system font
    int FontSize;              // points; 0 for the font's own size
    std::vector<TControlTemplate> Controls;
};
