#pragma once
// A check box's choice kept for the next run in the settings file of the working folder.

#include <string_view>

class QWidget;

// The choice as the file holds it; clear where the file does not say.
bool RememberedChoice(std::string_view name);
// Keeps the choice; where the file cannot be written, says why in a box over owner.
void RememberChoice(QWidget* owner, std::string_view name, bool set);
