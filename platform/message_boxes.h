#pragma once
// The core's message boxes shown over a window.

#include "base/message_sink.h"

class QWidget;

class TMessageBoxes : public TMessageSink {
public:
    explicit TMessageBoxes(QWidget* owner) : Owner(owner) {}
    void ShowExclamation(std::string_view text, std::string_view caption) override;

private:
    QWidget* Owner;
};
