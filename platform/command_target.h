#pragma once
// A window that menu and accelerator commands can be offered to. The frame offers each command to
// its current client window first, then handles it itself; a command nobody takes is ignored.

namespace platform {

class TCommandTarget {
public:
    virtual ~TCommandTarget() = default;
    // True when the command was this window's.
    virtual bool Command(int id) = 0;
    // False while the command is unavailable: its menu item is greyed and its key does nothing.
    virtual bool CommandEnabled(int) const { return true; }
};

} // namespace platform
