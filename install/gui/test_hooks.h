#pragma once
// Scripts the installer's dialogs and message boxes for a test. While a TInstallHooks object
// lives, RunModal shows each dialog and hands it to the next queued handler, which acts like the
// user and ends it; ShowMessage records each box instead of showing it and takes the next queued
// box. A dialog or box that nothing was queued for and a handler that leaves its dialog open are
// recorded as problems and the dialog is ended with Cancel, so a test never hangs; so is anything
// queued but never used. Problems the test did not read through Problems() go to the problem
// reporter when the hooks end, which the test program makes a test failure.
//
//     install::TInstallHooks hooks;
//     hooks.ExpectDialog([](QDialog& d) { install::Click(d, install::IDOK); });
//     hooks.ExpectMessage();
//     window.Install();
//     EXPECT_THAT(hooks.Problems(), testing::IsEmpty());

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace install {

// The control of a dialog with this id (its object name), or null.
template <class T> T* Control(QDialog& dialog, int id) { return dialog.findChild<T*>(QString::number(id)); }
// A click on the button with this id, as the user would; a missing button is a problem.
void Click(QDialog& dialog, int id);

struct TMessageRecord {
    std::string Text;
    std::string Caption;
    QMessageBox::Icon Icon;
};

class TInstallHooks {
public:
    using THandler = std::function<void(QDialog&)>;

    TInstallHooks();
    ~TInstallHooks();
    TInstallHooks(const TInstallHooks&) = delete;
    TInstallHooks& operator=(const TInstallHooks&) = delete;

    // The next dialog to open is given to handler, shown.
    void ExpectDialog(THandler handler);
    // The next message box is expected (every box of the installer has the one button OK).
    void ExpectMessage();

    // Every message box shown, in order, the unexpected ones too.
    const std::vector<TMessageRecord>& Messages() const { return MessageLog; }
    // What went against the script, one line each; empty when all went as queued. The ones not
    // read here are reported as the hooks end.
    std::vector<std::string> Problems() const;

    using TReporter = std::function<void(const std::string& problem)>;
    // Where problems the test never read go; the error output when none is set.
    static void SetProblemReporter(TReporter reporter);

private:
    friend int RunModal(QDialog& dialog);
    friend void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                            QMessageBox::Icon icon);
    friend void Click(QDialog& dialog, int id);

    int RunDialog(QDialog& dialog);
    void ShowMessage(const QString& text, const QString& caption, QMessageBox::Icon icon);

    static TInstallHooks* Active;
    static TReporter Reporter;

    std::deque<THandler> Handlers;
    int MessagesExpected = 0;
    std::vector<TMessageRecord> MessageLog;
    std::vector<std::string> Failures;
    mutable std::vector<std::string> ProblemsRead;
};

} // namespace install
