#pragma once
// kemtutor-rxn run as a program, as the build and teachers run it, its output kept in a folder.

#include "temp_folder.h"

#include <sys/wait.h>

#include <string>

struct TToolRun {
    int Exit;
    std::string Out;
    std::string Err;
};

// The tool with arguments given as shell words, run by the shell after shellPrefix, its output
// into out (a file of folder when empty) and its errors into a file of folder. A run that does not
// end within a minute counts as exit 124: the bound catches a hang, not a slow build (under the
// sanitizers generate's first call derives its whole pool, some ten seconds).
inline TToolRun RunTool(const TTempFolder& folder, const std::string& arguments,
                        const std::string& shellPrefix = "", std::string out = "") {
    if (out.empty())
        out = folder.File("out");
    std::string command = shellPrefix + " timeout 60 '" + KEM_RXN_TOOL + "' " + arguments + " >'" + out +
                          "' 2>'" + folder.File("err") + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(folder.File("out")),
            ReadFileText(folder.File("err"))};
}
