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

// Runs the tool with arguments given as shell words, its output in files of folder.
inline TToolRun RunTool(const TTempFolder& folder, const std::string& arguments) {
    std::string command = std::string("'") + KEM_RXN_TOOL + "' " + arguments + " >'" + folder.File("out") +
                          "' 2>'" + folder.File("err") + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(folder.File("out")),
            ReadFileText(folder.File("err"))};
}
