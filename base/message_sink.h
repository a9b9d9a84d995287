#pragma once
// The message boxes that core logic decides on; the program shows them over the dialog at hand.

#include <string_view>

class TMessageSink {
public:
    virtual ~TMessageSink() = default;
    // A box with an OK button and the exclamation icon.
    virtual void ShowExclamation(std::string_view text, std::string_view caption) = 0;
};
