#pragma once

#include <string>

class QWidget;

// The warning that the heading file could not be read or written, and why, owned by owner.
void ReportHeadingFault(QWidget* owner, const std::string& reason);
