#pragma once
// A check box's choice kept for the next run in the settings file of the working folder, and the
// student's name kept for the next quiz in the settings file of the user's own data folder: a
// class library's folder is shared, the name belongs to the account.

#include <string>
#include <string_view>

class QWidget;

// The choice as the file holds it; clear where the file does not say.
bool RememberedChoice(std::string_view name);
// Keeps the choice; where the file cannot be written, says why in a box over owner.
void RememberChoice(QWidget* owner, std::string_view name, bool set);

// The name of the last quiz on this account; empty where none is kept.
std::string RememberedStudentName();
// Keeps the name as RememberChoice keeps a choice.
void RememberStudentName(QWidget* owner, const std::string& name);
