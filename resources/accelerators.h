#pragma once
// The program's keyboard shortcuts, F1, the help key students expect, for the help index, and
// Ctrl+F for the list's find bar.

#include "platform/menu_table.h"
#include "resources/commands.h"

inline constexpr TAccelerator Accelerators[] = {
    {'x', TVirtualKey::None, CM_EXIT},       {0, TVirtualKey::F3, CM_START},
    {0, TVirtualKey::Insert, CM_ADD},        {0, TVirtualKey::F4, CM_CHANGE},
    {0, TVirtualKey::Delete, CM_DELETE},     {0, TVirtualKey::F1, CM_HELPINDEX},
    {'f', TVirtualKey::None, CM_FIND, true},
};
