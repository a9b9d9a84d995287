#pragma once
// The user's choices that outlive a run, kept in a small settings file of the working folder (the
// user's data folder when started from the application menu): one "name=value" line per choice.

#include "library/file_access.h"

#include <map>
#include <string>
#include <string_view>

inline constexpr const char* SettingsFileName = "kemtutor.ini";

// Whether the quiz asks for balanced equations.
inline constexpr const char* BalancedQuizSetting = "balanced-quiz";
// Whether a printout asks for balanced equations and its key gives them.
inline constexpr const char* BalancedPrintSetting = "balanced-print";

class TSettings {
public:
    // Reads the file leniently: a missing, unreadable or overlong file, a line without "=" and
    // anything after the first 64 KiB are as if absent, so every choice falls back to its default.
    static TSettings Read(const std::string& path);

    // A flag is set where its value is "1"; any other value, or none, leaves it clear.
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool set);
    // The value as written, empty when there is none; a value holds no line break.
    std::string Text(std::string_view name) const;
    void SetText(std::string_view name, std::string_view value);

    // Replaces the file durably with every choice read or set, those of other names kept.
    TWriteOutcome Write(const std::string& path) const;

private:
    std::map<std::string, std::string, std::less<>> Values;
};
