#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (or unsets it, given nothing) for one test and restores it after.
class TEnvironmentVariable {
public:
    TEnvironmentVariable(const char* name, std::optional<std::string> value) : Name(name) {
        if (const char* old = std::getenv(name))
            Old = old;
        Set(value);
    }
    ~TEnvironmentVariable() { Set(Old); }
    TEnvironmentVariable(const TEnvironmentVariable&) = delete;
    TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(Name, value->c_str(), 1);
        else
            unsetenv(Name);
    }

    const char* Name;
    std::optional<std::string> Old;
};
