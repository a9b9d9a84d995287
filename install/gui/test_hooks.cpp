/*
 * Plays a test's script through one active object, which the constructor enters in a static
 * pointer and the destructor takes out. Dialogs use up a queue of handlers while message boxes
 * only count down a number, so the order between the two kinds is not checked. Both record what
 * went wrong in Failures, and Problems adds what is still waiting to be used.
 */
#include "install/gui/test_hooks.h"

#include "install/gui/modal.h"

#include <QAbstractButton>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace install {

namespace {

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

} // namespace

TInstallHooks* TInstallHooks::Active = nullptr;
TInstallHooks::TReporter TInstallHooks::Reporter;

void TInstallHooks::SetProblemReporter(TReporter reporter) { Reporter = std::move(reporter); }

TInstallHooks::TInstallHooks() {
    // The throw leaves Active on the first object, as no destructor runs for one whose constructor
    // failed.
    if (Active)
        throw std::logic_error("installer test hooks are already installed");
    Active = this;
}

TInstallHooks::~TInstallHooks() {
    Active = nullptr;
    // Copied first, because the call to Problems below overwrites ProblemsRead and would make
    // every problem count as read.
    const std::vector<std::string> read = ProblemsRead;
    for (const std::string& problem : Problems()) {
        // Matched by text, so a count that has changed since it was read, say from 2 dialogs to 1,
        // is reported again.
        if (std::find(read.begin(), read.end(), problem) != read.end())
            continue;
        if (Reporter)
            Reporter(problem);
        else
            std::cerr << "installer test hooks: " << problem << "\n";
    }
}

void TInstallHooks::ExpectDialog(THandler handler) { Handlers.push_back(std::move(handler)); }

void TInstallHooks::ExpectMessage() { ++MessagesExpected; }

std::vector<std::string> TInstallHooks::Problems() const {
    std::vector<std::string> problems = Failures;
    if (!Handlers.empty())
        problems.push_back(std::to_string(Handlers.size()) + " expected dialog(s) never opened");
    if (MessagesExpected > 0)
        problems.push_back(std::to_string(MessagesExpected) + " expected message box(es) never shown");
    return ProblemsRead = problems;
}

int TInstallHooks::RunDialog(QDialog& dialog) {
    const std::string title = Quoted(dialog.windowTitle());
    if (Handlers.empty()) {
        Failures.push_back("unexpected dialog " + title);
        dialog.done(IDCANCEL);
        return IDCANCEL;
    }
    // Taken off the queue before it runs, so that a dialog opened from inside the handler gets the
    // next one.
    const THandler handler = std::move(Handlers.front());
    Handlers.pop_front();
    bool ended = false;
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
    dialog.show();
    handler(dialog);
    // The lambda refers to a local variable, so the connection must not outlive this call.
    QObject::disconnect(connection);
    dialog.hide();
    if (!ended) {
        Failures.push_back("dialog " + title + " was left open by its handler");
        dialog.done(IDCANCEL);
        return IDCANCEL;
    }
    return dialog.result();
}

void TInstallHooks::ShowMessage(const QString& text, const QString& caption, QMessageBox::Icon icon) {
    MessageLog.push_back({text.toStdString(), caption.toStdString(), icon});
    if (MessagesExpected == 0)
        Failures.push_back("unexpected message box " + Quoted(caption) + " " + Quoted(text));
    else
        --MessagesExpected;
}

void Click(QDialog& dialog, int id) {
    if (auto* button = Control<QAbstractButton>(dialog, id))
        button->click();
    else if (TInstallHooks::Active)
        TInstallHooks::Active->Failures.push_back("dialog " + Quoted(dialog.windowTitle()) +
                                                  " has no button " + std::to_string(id));
}

} // namespace install
