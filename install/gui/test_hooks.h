#pragma once
// Scripts the installer's dialogs and message boxes for a test. While a TInstallHooks object
// lives, RunModal shows each dialog and hands it to the next queued handler, which acts like the
// user and ends it; ShowMessage records each box instead of showing it. A dialog nobody queued a
// handler for, or one a handler leaves open, is ended with Cancel and recorded as a problem, so a
// test never hangs; so is a handler that is never used.
//
//     install::TInstallHooks hooks;
//     hooks.ExpectDialog([](QDialog& d) { install::Click(d, install::IDOK); });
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

    void ExpectDialog(THandler handler);
    const std::vector<TMessageRecord>& Messages() const { return MessageLog; }
    // What went against the script, one line each.
    std::vector<std::string> Problems() const;

private:
    friend int RunModal(QDialog& dialog);
    friend void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                            QMessageBox::Icon icon);
    friend void Click(QDialog& dialog, int id);

    int RunDialog(QDialog& dialog);
    void ShowMessage(const QString& text, const QString& caption, QMessageBox::Icon icon);

    static TInstallHooks* Active;

    std::deque<THandler> Handlers;
    std::vector<TMessageRecord> MessageLog;
    std::vector<std::string> Failures;
};

} // namespace install
