#pragma once

class QDialog;

namespace platform {

// Runs a dialog modally and returns the code it ended with. Under TTestHooks the next scripted
// handler plays the user instead.
int RunModal(QDialog& dialog);

} // namespace platform
