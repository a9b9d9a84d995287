/*
 * Plays the user in tests: dialogs and message boxes take scripted handlers and answers from two
 * queues, in the order they were expected. A mismatch does not throw but is noted in Failures, and
 * the program goes on as if the user had cancelled or closed the box. Problems adds whatever is
 * left in the queues, and the destructor reports the problems that the test has not read by then.
 * A single instance can be installed at a time, reached through Active.
 */
#include "platform/test_hooks.h"

#include <QAbstractButton>
#include <QDialog>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace platform {

namespace {

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// Takes the flags already masked to their button part; the cases have to match the buttons that a
// real box would show.
bool Offers(unsigned buttons, int answer) {
    switch (buttons) {
    case MB_YESNOCANCEL:
        return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MB_YESNO:
        return answer == IDYES || answer == IDNO;
    case MB_RELOADOVERWRITECANCEL:
        return answer == IDRELOAD || answer == IDOVERWRITE || answer == IDCANCEL;
    default:
        return answer == IDOK;
    }
}

} // namespace

TTestHooks* TTestHooks::Active = nullptr;
TTestHooks::TReporter TTestHooks::Reporter;

void TTestHooks::SetProblemReporter(TReporter reporter) { Reporter = std::move(reporter); }

TTestHooks::TTestHooks() {
    // Thrown before Active is touched, and a constructor that throws runs no destructor, so the
    // first hooks stay installed.
    if (Active)
        throw std::logic_error("test hooks are already installed");
    Active = this;
}

TTestHooks::~TTestHooks() {
    Active = nullptr;
    // Copied first because Problems() overwrites ProblemsRead. If a test read one problem and a
    // second arose later, only the second is reported here.
    const std::vector<std::string> read = ProblemsRead;
    for (const std::string& problem : Problems()) {
        if (std::find(read.begin(), read.end(), problem) != read.end())
            continue;
        if (Reporter)
            Reporter(problem);
        else
            std::cerr << "test hooks: " << problem << "\n";
    }
}

void TTestHooks::ExpectDialog(THandler handler) { Handlers.push_back(std::move(handler)); }

void TTestHooks::ExpectMessage(int answer) { Answers.push_back(answer); }

std::vector<std::string> TTestHooks::Problems() const {
    std::vector<std::string> problems = Failures;
    if (!Handlers.empty())
        problems.push_back(std::to_string(Handlers.size()) + " expected dialog(s) never opened");
    if (!Answers.empty())
        problems.push_back(std::to_string(Answers.size()) + " expected message box(es) never shown");
    // Remembers what the caller has now seen, for the destructor to leave out.
    return ProblemsRead = problems;
}

int TTestHooks::RunDialog(QDialog& dialog) {
    const std::string title = Quoted(dialog.windowTitle());
    if (Handlers.empty()) {
        Failures.push_back("unexpected dialog " + title);
        dialog.done(IDCANCEL);
        return IDCANCEL;
    }
    // Taken off the queue before it runs, so a dialog opened from within the handler gets the next
    // one.
    const THandler handler = std::move(Handlers.front());
    Handlers.pop_front();
    bool ended = false;
    // Watches for the end of the dialog, since its result alone cannot tell a dialog still open
    // from one that was rejected.
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
    // Shown without an event loop of its own: the handler has to end the dialog before it returns.
    dialog.show();
    handler(dialog);
    // The lambda refers to a local variable, so it must be gone before done() below or any later
    // end of the dialog.
    QObject::disconnect(connection);
    if (!ended) {
        Failures.push_back("dialog " + title + " was left open by its handler");
        dialog.done(IDCANCEL);
        return IDCANCEL;
    }
    return dialog.result();
}

int TTestHooks::AnswerMessage(const QString& text, const QString& caption, unsigned flags,
                              const QStringList& more, const QString& helpSection) {
    std::vector<std::string> labels;
    for (const QString& label : more)
        labels.push_back(label.toStdString());
    // Logged before an answer is looked for, so unexpected boxes are in the log too.
    MessageLog.push_back({text.toStdString(), caption.toStdString(), flags & MB_ICONMASK,
                          flags & MB_BUTTONMASK, flags & MB_DEFMASK, labels, helpSection.toStdString()});
    const std::string box = "message box " + Quoted(caption) + " " + Quoted(text);
    if (Answers.empty()) {
        Failures.push_back("unexpected " + box);
        return CloseAnswer(flags);
    }
    const int answer = Answers.front();
    Answers.pop_front();
    // With two extra buttons, 100 and 101 are accepted and 102 is refused; lower numbers are
    // checked against the box's own buttons.
    const bool offered =
        answer >= IDMORE ? answer < IDMORE + more.size() : Offers(flags & MB_BUTTONMASK, answer);
    if (!offered) {
        Failures.push_back("answer " + std::to_string(answer) + " is not a button of " + box);
        return CloseAnswer(flags);
    }
    return answer;
}

// The button's slots run before click() returns, so the dialog may have ended by then. An id
// without a button is noted as a failure while hooks are installed.
void Click(QDialog& dialog, int id) {
    if (auto* button = ControlOf<QAbstractButton>(dialog, id))
        button->click();
    else if (TTestHooks::Active)
        TTestHooks::Active->Failures.push_back("dialog " + Quoted(dialog.windowTitle()) + " has no button " +
                                               std::to_string(id));
}

} // namespace platform
