#include "app/frame.h"

#include "editor/gui/react_window.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/program_files.h"
#include "quiz/gui/quiz_window.h"
#include "quiz/gui/ticked_quiz_dialog.h"
#include "resources/accelerators.h"
#include "resources/menus.h"
#include "results/gui/results_window.h"
#include "results/results_folder.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

TFrame::TFrame(QWidget* parent, const QString& title) : QMainWindow(parent) {
    setWindowTitle(title);
    AssignMenu(QuizMenu);
    // The list window first, so a missing library is reported for it first.
    ReactWindow = new TReactWindow(this, Library);
    QuizWindow = new TQuizWindow(this, Library);
    SetupWindow();
}

void TFrame::SetupWindow() {
    Clients = new QStackedWidget(this);
    Clients->addWidget(ReactWindow);
    Clients->addWidget(QuizWindow);
    setCentralWidget(Clients);
    SetClient(QuizWindow);
    // The desktop's default for a new main window is a small one; start at the quiz window's size.
    resize(QuizWindow->size());
    platform::InstallAccelerators(*this, Accelerators, [this](int id) { Command(id); });
}

void TFrame::AssignMenu(const std::vector<TMenuItem>& menu) {
    setMenuBar(
        platform::BuildMenuBar(menu, [this](int id) { Command(id); }).release()); // deletes the old bar
}

void TFrame::SetClient(QWidget* client) {
    Clients->setCurrentWidget(client);
    client->setFocus();
    UpdateCommands();
}

bool TFrame::Command(int id) {
    auto* client = dynamic_cast<platform::TCommandTarget*>(Clients->currentWidget());
    if (client && !client->CommandEnabled(id))
        return true;
    const bool taken = (client && client->Command(id)) || FrameCommand(id);
    UpdateCommands();
    return taken;
}

// Greys the menu items of the commands the client window does not allow now.
void TFrame::UpdateCommands() {
    const auto* client = dynamic_cast<const platform::TCommandTarget*>(Clients->currentWidget());
    if (!client)
        return;
    QList<QAction*> actions = menuBar()->actions();
    while (!actions.empty()) {
        QAction* action = actions.takeLast();
        if (QMenu* popup = action->menu())
            actions.append(popup->actions());
        else if (action->data().isValid())
            action->setEnabled(client->CommandEnabled(action->data().toInt()));
    }
}

bool TFrame::FrameCommand(int id) {
    switch (id) {
    case CM_EDITREACTIONS:
        CmEditReactions();
        return true;
    case CM_STARTREACTIONS:
        CmStartReactions();
        return true;
    case CM_HELPINDEX:
        CmHelpIndex();
        return true;
    case CM_USINGHELP:
        CmUsingHelp();
        return true;
    case CM_EXIT:
        CmExit();
        return true;
    case CM_QUIZTICKED:
        CmQuizTicked();
        return true;
    case CM_RESULTS:
        CmResults();
        return true;
    case CM_RESULTSFOLDER:
        CmResultsFolder();
        return true;
    default:
        return false; // a command nobody takes is ignored
    }
}

void TFrame::CmEditReactions() {
    AssignMenu(EditMenu);
    SetClient(ReactWindow);
}

void TFrame::CmStartReactions() {
    AssignMenu(QuizMenu);
    // The quiz asks from the library as the list holds it, so that the teacher's edits count at
    // once, and each reaction of the list is the quiz's reaction of the same index.
    QuizWindow->Quiz.Reload(CopyOf(ReactWindow->Editor.Reactions));
    SetClient(QuizWindow);
}

void TFrame::CmQuizTicked() {
    const std::vector<std::size_t> ticked = ReactWindow->Editor.TickedIndices();
    if (ticked.empty()) {
        platform::MessageBox(this, NothingTickedText, "Information", MB_OK | MB_ICONINFORMATION);
        return;
    }
    TQuizChoices choices = RememberedQuizChoices();
    TQuizOrder order = TQuizOrder::Given;
    TTickedQuizDialog dialog(this, ticked.size(), &choices, &order);
    if (dialog.Execute() != IDOK)
        return;
    QuizWindow->TakeChoices(choices);
    CmStartReactions();
    // The quiz's library is now the list's, so the list's indices are the quiz's.
    QuizWindow->StartChosen(ticked, order);
}

void TFrame::CmHelpIndex() {
    platform::WinHelp(this, platform::ProgramFiles().HelpFile, HELP_INDEX);
    HelpIndexOpen = true;
}

void TFrame::CmUsingHelp() {
    platform::WinHelp(this, "WINHELP.HLP", HELP_INDEX);
    UsingHelpOpen = true;
}

// As the close box does: the close check runs, and the event loop ends once the frame has closed.
void TFrame::CmExit() { close(); }

void TFrame::CmResults() {
    const std::filesystem::path folder = ResultsFolderOf(Library.Path).Path;
    // A window over a folder the teacher has since replaced would show the old one's results.
    if (ResultsWindow && ResultsWindow->Folder != folder) {
        ResultsWindow->close(); // deleted once the event loop comes round
        ResultsWindow = nullptr;
    }
    if (!ResultsWindow) {
        ResultsWindow = new TResultsWindow(this, folder);
        ResultsWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    ResultsWindow->show();
    ResultsWindow->raise();
    ResultsWindow->activateWindow();
}

void TFrame::CmResultsFolder() {
    const TResultsFolder current = ResultsFolderOf(Library.Path);
    QFileDialog dialog(this, "Results Folder", QFile::decodeName(current.Path.c_str()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (platform::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    std::filesystem::path chosen = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    // The default folder is kept as the default, so the library and its results can move together.
    const std::filesystem::path standard =
        std::filesystem::absolute(std::filesystem::path(Library.Path).parent_path() / DefaultResultsFolder);
    std::error_code error;
    if (std::filesystem::equivalent(chosen, standard, error))
        chosen.clear();
    const TWriteOutcome outcome = NameResultsFolder(Library.Path, chosen.string());
    if (!outcome.Sound)
        platform::MessageBox(
            this, QString::fromStdString("The results folder was not kept: " + outcome.Reason + "."),
            "Warning", MB_OK | MB_ICONEXCLAMATION);
}

bool TFrame::CanClose() {
    if (HelpIndexOpen)
        platform::WinHelp(this, platform::ProgramFiles().HelpFile, HELP_QUIT);
    if (UsingHelpOpen)
        platform::WinHelp(this, "WINHELP.HLP", HELP_QUIT);
    return true;
}

void TFrame::closeEvent(QCloseEvent* event) {
    if (CanClose())
        event->accept();
    else
        event->ignore();
}
