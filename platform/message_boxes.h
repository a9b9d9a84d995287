#pragma once
// The core's message boxes shown over a window.

#include "base/message_sink.h"

#include <QString>

class QWidget;

class TMessageBoxes : public TMessageSink {
public:
    // F1 in a box opens the help at helpSection, when it names one.
    explicit TMessageBoxes(QWidget* owner, QString helpSection = {})
        : Owner(owner), HelpSection(std::move(helpSection)) {}
    void ShowExclamation(std::string_view text, std::string_view caption) override;

private:
    QWidget* Owner;
    QString HelpSection;
};
