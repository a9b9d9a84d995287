#pragma once
// Permission checks that hold for root too: the body runs in a child process as a user who does not
// own the test's files (nobody, when run as root).

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// The child's exit code: body's result, 100 when the user could not be changed. user names another
// user than nobody (and its group), as several students are.
inline int RunAsOtherUser(const std::function<int()>& body, unsigned user = 65534) {
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(user) != 0 || setuid(user) != 0))
            _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
