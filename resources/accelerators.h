#pragma once
// The program's keyboard shortcuts, table ACCELERATORS_1, in its order.

#include "resources/commands.h"

// A named key; None where the shortcut is a character typed with Alt.
enum class TVirtualKey { None, Insert, Delete, F3, F4 };

struct TAccelerator {
    char AltChar; // the character pressed with Alt, 0 for a named key
    TVirtualKey Key;
    int Command;
};

inline constexpr TAccelerator Accelerators[] = {
    {'x', TVirtualKey::None, CM_EXIT}, {0, TVirtualKey::F3, CM_START},      {0, TVirtualKey::Insert, CM_ADD},
    {0, TVirtualKey::F4, CM_CHANGE},   {0, TVirtualKey::Delete, CM_DELETE},
};
