#pragma once
// The two menu bars of the program.

#include "platform/menu_table.h"

// Menu resource 2, the quiz mode's bar; "&Start...F3" carries its key in the text.
extern const TMenu QuizMenu;
// Menu resource MENU_1, the edit mode's bar.
extern const TMenu EditMenu;
