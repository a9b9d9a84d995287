#pragma once
// A program started on a desktop that has no screen: Qt's offscreen platform set up with none.

#include "command_output.h"
#include "temp_folder.h"

#include <string>

inline TCommandOutput RunWithoutScreen(const std::string& program) {
    TTempFolder folder;
    WriteFileText(folder.File("screens.json"), R"({"screens": []})");
    return RunCommand("cd '" + folder.Path.string() +
                      "' && QT_QPA_PLATFORM=offscreen:configfile=screens.json timeout 10 '" + program + "'");
}
