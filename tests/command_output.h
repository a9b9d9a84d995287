#pragma once
// A shell command run for its output, as a test reads what a program prints.

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct TCommandOutput {
    int Exit;         // the command's exit status, -1 when it did not exit
    std::string Text; // its output and errors, in the order written
};

inline TCommandOutput RunCommand(const std::string& command) {
    TCommandOutput run{-1, ""};
    if (std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.Text.append(buffer, n);
        const int status = ::pclose(pipe);
        run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// What a command writes to its output.
inline std::string Output(const std::string& command) { return RunCommand(command).Text; }
