#pragma once
// The two menu bars of the program.

#include "platform/menu_table.h"

// The quiz mode's bar; "&Start...F3" carries its key in the text.
extern const TMenu QuizMenu;
// The edit mode's bar.
extern const TMenu EditMenu;
