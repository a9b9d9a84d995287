#pragma once
// The steps from a question to its net ionic equation, a thin view of the assistant's steps: text
// in the dialog's font, formulas in the formula style, the spectator ions struck through; a screen
// reader gets the same lines with each spectator named. The "&Steps" buttons that open it are
// offered only where the steps exist.

#include "assistant/steps.h"
#include "base/message_sink.h"
#include "platform/dialog.h"

#include <memory>

class TEquationDialog;

class TStepsView : public QWidget {
    Q_OBJECT
public:
    TStepsView(QWidget* parent, std::vector<TStepRow> rows);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TStepRow> Rows;
};

class TStepsWindow : public platform::TDialog {
    Q_OBJECT
public:
    TStepsWindow(QWidget* parent, const TSteps& steps);

    TStepsView* View;
};

// The control id of a "&Steps" button.
inline constexpr int StepsButton = 3;
inline constexpr const char* StepsLabel = "&Steps";

// Runs the steps window over parent.
void ShowSteps(QWidget* parent, const TSteps& steps);

// The answer check's boxes over the answer dialog: the "Congratulations" box offers "&Steps" where
// the question has them, and comes back after the steps window closes.
class TStepsBoxes : public TMessageSink {
public:
    TStepsBoxes(QWidget* owner, const TReaction& reaction) : Owner(owner), Steps(QuestionSteps(reaction)) {}
    void ShowExclamation(std::string_view text, std::string_view caption) override;

private:
    QWidget* Owner;
    std::optional<TSteps> Steps;
};

// The answer dialog's message maker (TMessagesMaker).
std::unique_ptr<TMessageSink> MakeStepsBoxes(TEquationDialog& answerDialog);
