#pragma once
// Scripts the modal dialogs and message boxes of a widget test. While a TTestHooks object lives,
// RunModal shows each dialog and hands it to the next queued handler, which acts like the user
// and ends it; MessageBox records each box and answers it from the queue. A dialog or box that
// nothing was queued for, a handler that leaves its dialog open and an answer the box does not
// offer are recorded as problems and ended with Cancel (or the box's close answer), so a test
// never hangs; so is anything queued but never used. Problems the test did not read through
// Problems() go to the problem reporter when the hooks end, which the test program makes a
// test failure. A handler may open further dialogs: they
// take the next handlers while it is still running.
//
//     platform::TTestHooks hooks;
//     hooks.ExpectDialog([](QDialog& d) { platform::Click(d, 101); platform::Click(d, IDOK); });
//     hooks.ExpectMessage(IDYES);
//     window.CmStart();
//     EXPECT_THAT(hooks.Problems(), testing::IsEmpty());
//     EXPECT_EQ(hooks.Messages()[0].Caption, "Information");

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Acting on a TDialog like the user: the control with this id, or null; a click on a button
// (nothing when it is disabled, as for the user; a missing one is recorded as a problem).
template <class T = QWidget> T* ControlOf(QDialog& dialog, int id) {
    auto* built = dynamic_cast<TDialog*>(&dialog);
    return built ? built->Control<T>(id) : nullptr;
}
void Click(QDialog& dialog, int id);

struct TMessageRecord {
    std::string Text;
    std::string Caption;
    unsigned Icon;                 // MB_ICON... or 0
    unsigned Buttons;              // MB_OK, MB_YESNO, MB_YESNOCANCEL or MB_RELOADOVERWRITECANCEL
    unsigned Default;              // MB_DEFBUTTON1 or MB_DEFBUTTON2
    std::vector<std::string> More; // the labels of the buttons after those
    std::string HelpSection;       // where F1 opens the help, or empty
};

class TTestHooks {
public:
    using THandler = std::function<void(QDialog&)>;

    TTestHooks();
    ~TTestHooks();
    TTestHooks(const TTestHooks&) = delete;
    TTestHooks& operator=(const TTestHooks&) = delete;

    // The next dialog to open is given to handler, shown.
    void ExpectDialog(THandler handler);
    // The next message box is answered with answer.
    void ExpectMessage(int answer = IDOK);

    // Every message box shown, in order, the unexpected ones too.
    const std::vector<TMessageRecord>& Messages() const { return MessageLog; }
    // How many times MessageBeep sounded.
    int Beeps() const { return BeepCount; }
    // What went against the script, one line each; empty when all went as queued. The ones not
    // read here are reported as the hooks end.
    std::vector<std::string> Problems() const;

    using TReporter = std::function<void(const std::string& problem)>;
    // Where problems the test never read go; the error output when none is set.
    static void SetProblemReporter(TReporter reporter);

private:
    friend int RunModal(QDialog& dialog);
    friend int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags,
                          const QStringList& more, const QString& helpSection);
    friend void Click(QDialog& dialog, int id);
    friend void MessageBeep();

    int RunDialog(QDialog& dialog);
    int AnswerMessage(const QString& text, const QString& caption, unsigned flags, const QStringList& more,
                      const QString& helpSection);

    static TTestHooks* Active;
    static TReporter Reporter;

    std::deque<THandler> Handlers;
    std::deque<int> Answers;
    std::vector<TMessageRecord> MessageLog;
    int BeepCount = 0;
    std::vector<std::string> Failures;
    mutable std::vector<std::string> ProblemsRead;
};

} // namespace platform
