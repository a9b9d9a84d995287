#pragma once
// The main window. It owns the two client windows for the whole run; which one is its client is
// the program's mode: quiz mode shows the quiz window under the quiz menu bar, edit mode the
// reaction list window under the edit menu bar.

#include "library/library_file.h"
#include "resources/menus.h"

#include <QMainWindow>
#include <QPointer>

class QStackedWidget;
class TQuizWindow;
class TReactWindow;
class TResultsWindow;

class TFrame : public QMainWindow {
    Q_OBJECT
public:
    TFrame(QWidget* parent, const QString& title);

    // Offers a menu or accelerator command to the client window, then to the frame; false when
    // neither has it. A command the client window disables now is its own.
    bool Command(int id);
    // Closes the help files the frame opened; the client windows are not asked.
    bool CanClose();

    void CmEditReactions();
    void CmStartReactions();
    void CmHelpIndex();
    void CmUsingHelp();
    void CmExit();
    // Asks how to quiz the ticked questions, then runs that quiz in quiz mode.
    void CmQuizTicked();
    // Opens the results window over the library's results folder, or brings it to the front.
    void CmResults();
    // Asks for the folder the library's quizzes are recorded in and keeps it beside the library.
    void CmResultsFolder();

    // The library both client windows load; the list window saves it.
    TLibraryFile Library;
    TReactWindow* ReactWindow;
    TQuizWindow* QuizWindow;
    bool HelpIndexOpen = false;
    bool UsingHelpOpen = false;
    QPointer<TResultsWindow> ResultsWindow;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupWindow();
    void AssignMenu(const TMenu& menu);
    void SetClient(QWidget* client);
    void UpdateCommands();
    bool FrameCommand(int id);

    QStackedWidget* Clients;
};
