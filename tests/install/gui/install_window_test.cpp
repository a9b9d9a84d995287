/*
 * Runs the installer's main window from its first paint to its end and checks what it showed and
 * what it left on disk. An installation test first queues its answers in Hooks, in the order the
 * dialogs and message boxes will open, and only then shows the window, because the first paint
 * starts the installation. The end is recognised by the window hiding itself; after that the test
 * compares messages, exit code and files. Two tests stop the copy halfway by blocking its thread
 * at a chosen status line. The remaining tests look at the dialogs, the painting, the accessible
 * names and the start without a screen.
 */
#include "install/gui/install_window.h"

#include "install/copy_plan.h"
#include "install/desktop_entry.h"
#include "install/free_space.h"
#include "install/gui/copy_status_window.h"
#include "install/gui/copy_thread.h"
#include "install/gui/install_dialog.h"
#include "install/gui/modal.h"
#include "install/gui/space_dialog.h"
#include "install/gui/test_hooks.h"
#include "install/install_folder.h"

#include "../distribution.h"
#include "environment.h"
#include "no_screen.h"
#include "temp_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

namespace {

namespace fs = std::filesystem;
using install::Click;
using install::Control;
using install::IDCANCEL;
using install::IDOK;
using install::TInstallHooks;
using testing::ElementsAre;
using testing::IsEmpty;

QString FolderOf(QDialog& dialog) {
    return Control<QLineEdit>(dialog, install::TInstallDialog::IDC_FOLDER)->text();
}

// The folder dialog as the user fills it in: what it showed is kept in shown.
TInstallHooks::THandler TypeFolder(const QString& text, QString* shown = nullptr, int button = IDOK) {
    // Captures by value, since the handler runs long after TypeFolder has returned. The shown
    // pointer is copied too, so the string it points to must live until the dialog has been
    // answered.
    return [=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Install");
        if (shown)
            *shown = FolderOf(dialog);
        // Has to come after the default was read above, or shown would hold the typed text.
        Control<QLineEdit>(dialog, install::TInstallDialog::IDC_FOLDER)->setText(text);
        Click(dialog, button);
    };
}

// Answers the space dialog; the title check catches a script that has got out of step with the
// dialogs. With lines given, the texts of the labels are appended in the order findChildren yields
// them: the available space, then the needed space.
TInstallHooks::THandler Press(int button, QStringList* lines = nullptr) {
    return [=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Disk Space Needed");
        if (lines)
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                *lines << label->text();
        Click(dialog, button);
    };
}

// Holds a window's copy thread at the status line of a file until the test releases it or the
// copy is asked to stop (ten seconds at most).
struct TCopyHold {
    // Make the hold before the window is shown, so that the status line cannot pass before the
    // slot is connected. The copy thread object is already a child of the window by then. The slot
    // uses this, so the hold must outlive the copy.
    TCopyHold(install::TInstallWindow& window, const QString& status) {
        auto* copier = window.findChild<install::TCopyThread*>();
        // The direct connection runs the slot in the thread that emits the signal. That is what
        // blocks the copy while the test's own thread goes on handling events; a queued slot would
        // not hold the copy at all.
        QObject::connect(
            copier, &install::TCopyThread::StatusChanged, copier,
            [this, copier, status](const QString& line) {
                // Other status lines pass at once, so the files before the chosen one are copied
                // as usual.
                if (line != status)
                    return;
                Reached = true;
                // 1000 waits of 10 ms make the ten seconds. The short waits let the loop notice an
                // interruption request within about 10 ms, and Released becomes true only when the
                // semaphore was really taken.
                for (int i = 0; i < 1000 && !Released && !copier->isInterruptionRequested(); ++i)
                    Released = Release.try_acquire_for(std::chrono::milliseconds(10));
            },
            Qt::DirectConnection);
    }

    // Atomic because the copy thread sets it while the test's thread polls it.
    std::atomic<bool> Reached = false;
    bool Released = false; // read once the copy has ended
    // Starts at 0, so the copy waits until the test calls release(); a release that comes before
    // the wait is kept and not lost.
    std::binary_semaphore Release{0};
};

// A temporary home and XDG folders, and a distribution folder holding the five files; its
// tutor is a script that notes the folder it was started in and whether its library is there.
class Installation : public testing::Test {
protected:
    Installation() {
        // Must come before the script is written: the script replaces the distribution's own
        // kemtutor file.
        WriteDistribution(Dist);
        // The library is looked for by a relative name, so "found" is written only if the script
        // was started in the folder that holds it. The output goes to the file named by
        // KEMTUTOR_RAN, which the launching test sets.
        WriteFileText((Dist / "kemtutor").string(),
                      "#!/bin/sh\n{ pwd; test -f kemtutor.rxn && echo found; } > \"$KEMTUTOR_RAN\"\n");
        fs::permissions(Dist / "kemtutor", fs::perms(0755));
    }

    // Shows the window; its first paint starts the installation.
    static void Start(install::TInstallWindow& window) {
        // Takes the window as a parameter because one test runs a window of its own. The grab
        // renders the window at once, so the first paint does not depend on the platform's timing.
        // A failed ASSERT leaves just this helper, not the calling test.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.grab();
    }
    // The installation runs to its end, which closes the window.
    void WaitForTheEnd() {
        // qWaitFor keeps handling events while it waits, which the window needs to go on with the
        // installation; a plain sleep would stall it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Window.isVisible(); }, 10000));
    }
    // Queue the dialogs and messages in Hooks before calling this.
    void Run() {
        Start(Window);
        WaitForTheEnd();
    }

    // An older installation in ~/kemtutor that holds only its read-me, and a check that an
    // installation that did not end left it, and the desktop's menu, as they were.
    void WriteOlderInstallation() const {
        fs::create_directories(Home / "kemtutor");
        WriteFileText((Home / "kemtutor/readme.txt").string(), "an older read-me");
    }
    void ExpectTheOlderInstallationAsItWas() const {
        EXPECT_EQ(ReadFileText((Home / "kemtutor/readme.txt").string()), "an older read-me");
        // A count of 1 means that the read-me is the sole entry: neither a copied file nor a
        // temporary one was left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(Home / "kemtutor"), fs::directory_iterator()), 1);
        // The fixture only names the two XDG folders and does not create them, so their existence
        // would show that the menu step had begun.
        EXPECT_FALSE(fs::exists(Temp.Path / "xdg-data"));
        EXPECT_FALSE(fs::exists(Temp.Path / "xdg-config"));
    }

    // Reduces the records to caption and text, which compare as pairs; the icon is left out and
    // checked separately where it matters.
    std::vector<std::pair<std::string, std::string>> Messages() const {
        std::vector<std::pair<std::string, std::string>> messages;
        for (const install::TMessageRecord& message : Hooks.Messages())
            messages.emplace_back(message.Caption, message.Text);
        return messages;
    }

    fs::path Entry(std::string_view name) const { return Temp.Path / "xdg-data/applications" / name; }

    // The order of these members matters. The paths are derived from Temp, and the environment
    // must point into it before Window is made. Destruction runs the other way: the window goes
    // first, then the hooks, then the variables, and the folder last.
    TTempFolder Temp;
    fs::path Home = Temp.Path / "home";
    fs::path Dist = Temp.Path / "dist";
    TEnvironmentVariable HomeVariable{"HOME", Home.string()};
    TEnvironmentVariable DataVariable{"XDG_DATA_HOME", (Temp.Path / "xdg-data").string()};
    TEnvironmentVariable ConfigVariable{"XDG_CONFIG_HOME", (Temp.Path / "xdg-config").string()};
    TInstallHooks Hooks;
    // Gets only the path of the distribution here: the files are written in the constructor's
    // body, after all members have been made.
    install::TInstallWindow Window{Dist};
};

TEST_F(Installation, InstallsTheTutorAndItsMenuGroup) {
    // Spaces (one at the end), quotes, a backslash and a '$' in the folder's name.
    const std::string name = "Kem \"Tutor\" \\ $HOME ";
    const fs::path folder = Home / name;
    QString initial;
    QStringList lines;
    Hooks.ExpectDialog(TypeFolder(QString::fromStdString("~/" + name), &initial));
    Hooks.ExpectDialog(Press(IDOK, &lines));
    Hooks.ExpectMessage();
    // Worked out before the run, while the folder is still missing. Afterwards the library and the
    // heading would be there already and would no longer count.
    const std::string needed = install::SizeText(install::SpaceNeeded(Dist, folder));
    Run();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_EQ(initial.toStdString(), Home.string() + "/kemtutor");
    ASSERT_EQ(lines.size(), 2);
    // The free space differs from machine to machine, so only its form is checked: "74.9 GB", "999
    // bytes" and "1 byte" all match.
    EXPECT_THAT(lines[0].toStdString(),
                testing::MatchesRegex("Drive Space Available : [0-9]+(\\.[0-9] [kMGTPE]B| bytes?)"));
    EXPECT_EQ(lines[1].toStdString(), "Drive Space needed : " + needed);
    EXPECT_THAT(Messages(), ElementsAre(std::pair("Information", "Installation process completed.")));
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(Window.ExitCode(), 0);
    for (const install::TFileToCopy& file : install::FilesToCopy)
        EXPECT_EQ(ReadFileText((folder / file.Name).string()), ReadFileText((Dist / file.Name).string()));
    EXPECT_EQ(ReadFileText(Entry("kemtutor.desktop").string()), install::TutorEntry(folder.string()));
    EXPECT_EQ(ReadFileText(Entry("kemtutor-readme.desktop").string()), install::ReadMeEntry(folder.string()));
    EXPECT_TRUE(ReadFileText((Temp.Path / "xdg-data/icons/hicolor/scalable/apps/kemtutor.svg").string())
                    .starts_with("<svg"));
    EXPECT_TRUE(fs::exists(Temp.Path / "xdg-config/menus/applications-merged/kemtutor.menu"));
    EXPECT_TRUE(fs::exists(Temp.Path / "xdg-data/desktop-directories/kemtutor.directory"));

    // The desktop's own launcher starts the installed tutor from its entry, in its folder.
    const fs::path ran = Temp.Path / "ran";
    // Set in this process, so that the launched script can inherit it.
    TEnvironmentVariable ranVariable("KEMTUTOR_RAN", ran.string());
    ASSERT_EQ(std::system(("gio launch '" + Entry("kemtutor.desktop").string() + "'").c_str()), 0);
    // The launcher may return before the script has written its line, so the file is polled for up
    // to 100 x 50 ms, five seconds.
    for (int i = 0; i < 100 && ReadFileText(ran.string()).find("found") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ReadFileText(ran.string()), folder.string() + "\nfound\n");

    // A later paint does not start it again: no dialog opens.
    Window.show();
    Window.grab();
    QApplication::processEvents();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
}

TEST_F(Installation, AsksAgainForAFolderThatCannotBe) {
    fs::create_directories(Home);
    WriteFileText((Home / "file").string(), "x");
    // Each text is refused with its own message, and the folder dialog opens again. The last name
    // has 300 letters, more than the 255 bytes that Linux file systems commonly allow for one
    // name.
    const std::pair<std::string, std::string> cases[] = {
        {"kemtutor", "Path does not exist."},
        {"C:\\KEMTUTOR", "Path does not exist."},
        {Home.string() + "/kem\ntutor", "Path does not exist."},
        {"~/file", Home.string() + "/file is a file, not a folder."},
        {"~/file/kemtutor", Home.string() + "/file is a file, not a folder."},
        {"~/100% Kem", install::PercentText},
        {"~/" + std::string(300, 'k'), install::TooLongText},
    };
    std::vector<std::string> shown;
    for (const auto& [text, message] : cases)
        Hooks.ExpectDialog([&shown, text](QDialog& dialog) {
            shown.push_back(FolderOf(dialog).toStdString());
            TypeFolder(QString::fromStdString(text))(dialog);
        });
    // The dialog after the last refused text is the one that is cancelled, so eight dialogs open
    // for the seven cases.
    Hooks.ExpectDialog([&shown](QDialog& dialog) {
        shown.push_back(FolderOf(dialog).toStdString());
        Click(dialog, IDCANCEL);
    });
    for (std::size_t i = 0; i <= std::size(cases); ++i)
        Hooks.ExpectMessage(); // a warning for each, then the end
    Run();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    // Each time the dialog shows the text as it was typed, however long.
    std::vector<std::string> typed{Home.string() + "/kemtutor"};
    std::vector<std::pair<std::string, std::string>> warnings;
    for (const auto& [text, message] : cases) {
        typed.push_back(text);
        warnings.emplace_back("Warning", message);
    }
    // Shown lags one step behind the typing: entry 0 is the default folder, and entry i + 1 is the
    // text of case i, shown again after its warning.
    EXPECT_EQ(shown, typed);
    warnings.emplace_back("Information", "Installation process aborted.");
    EXPECT_EQ(Messages(), warnings);
    EXPECT_EQ(Hooks.Messages()[0].Icon, QMessageBox::Warning);
    EXPECT_EQ(Hooks.Messages().back().Icon, QMessageBox::Information);
    EXPECT_FALSE(Window.isVisible());
    EXPECT_FALSE(fs::exists(Temp.Path / "xdg-data"));
}

TEST_F(Installation, CancelInTheSpaceDialogInstallsNothing) {
    Hooks.ExpectDialog(TypeFolder("~/kemtutor"));
    Hooks.ExpectDialog(Press(IDCANCEL));
    Hooks.ExpectMessage();
    Run();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre(std::pair("Information", "Installation process aborted.")));
    // Accepting the folder does not create it; nothing is written before the space dialog is
    // accepted too.
    EXPECT_FALSE(fs::exists(Home / "kemtutor"));
}

TEST_F(Installation, AFailedCopySaysWhyAndLeavesTheFolderAsItWas) {
    // One file missing from the distribution makes the copy fail partway, after the space dialog
    // has been accepted.
    fs::remove(Dist / "kemtutor.hed");
    WriteOlderInstallation();
    Hooks.ExpectDialog(TypeFolder("~/kemtutor"));
    Hooks.ExpectDialog(Press(IDOK));
    Hooks.ExpectMessage();
    Run();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_THAT(Messages(),
                ElementsAre(std::pair("Warning",
                                      install::FailedText("cannot copy " + (Dist / "kemtutor.hed").string() +
                                                          ": it does not exist"))));
    EXPECT_EQ(Hooks.Messages()[0].Icon, QMessageBox::Warning);
    // A failure ends with 1, whereas an installation that the user cancels ends with 0.
    EXPECT_EQ(Window.ExitCode(), 1);
    EXPECT_FALSE(Window.isVisible());
    EXPECT_FALSE(Window.CopyStatusWindow().isVisible());
    // The status line still names the file that failed, so it is set before that file is copied.
    EXPECT_EQ(Window.CopyStatusWindow().Status(), "Copying Quiz Heading File.");
    ExpectTheOlderInstallationAsItWas();
}

// The files are copied beside the event loop: while the copy waits at a file, the window answers
// and shows that file's line. Closing the window then stops the installation, which removes what
// it copied and ends as one cancelled.
TEST_F(Installation, ClosingTheWindowWhileItCopiesStopsItAndLeavesTheFolderAsItWas) {
    WriteOlderInstallation();
    // Connected before Start, whose paint begins the installation.
    TCopyHold hold(Window, "Copying Kemtutor Help.");
    Hooks.ExpectDialog(TypeFolder("~/kemtutor"));
    Hooks.ExpectDialog(Press(IDOK));
    Hooks.ExpectMessage();
    // Start and not Run, which would wait for the end while the copy is being held.
    Start(Window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hold.Reached.load(); }, 10000));
    // Reached is set in the copy thread; this gives the test's thread a turn to take in the status
    // line that was emitted with it.
    QApplication::processEvents();
    EXPECT_TRUE(Window.CopyStatusWindow().isVisible());
    EXPECT_EQ(Window.CopyStatusWindow().Status(), "Copying Kemtutor Help.");
    EXPECT_FALSE(Window.close()) << "it stays open until the copy has stopped";
    hold.Release.release();
    WaitForTheEnd();
    EXPECT_TRUE(hold.Released) << "the window answered while the copy waited";
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre(std::pair("Information", "Installation process aborted.")));
    EXPECT_EQ(Window.ExitCode(), 0);
    EXPECT_FALSE(Window.CopyStatusWindow().isVisible());
    ExpectTheOlderInstallationAsItWas();
}

// A window that goes while it copies stops the copy and waits for it: the folder is left as it was.
TEST_F(Installation, AWindowDestroyedWhileItCopiesStopsTheCopyFirst) {
    WriteOlderInstallation();
    // A window on the heap, so that the test can destroy it in the middle of the copy. The
    // fixture's own Window is not shown here.
    auto window = std::make_unique<install::TInstallWindow>(Dist);
    TCopyHold hold(*window, "Copying Kemtutor Help.");
    Hooks.ExpectDialog(TypeFolder("~/kemtutor"));
    Hooks.ExpectDialog(Press(IDOK));
    Start(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hold.Reached.load(); }, 10000));
    // The destructor must have waited for the copy thread: only then may the plain bool Released
    // be read and the folder be checked.
    window.reset();
    EXPECT_FALSE(hold.Released) << "the copy stopped without the test";
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    // No message was scripted either: a window that is destroyed does not announce an aborted
    // installation.
    EXPECT_THAT(Messages(), IsEmpty());
    ExpectTheOlderInstallationAsItWas();
}

TEST_F(Installation, AgainKeepsTheTeachersLibraryAndHeadingAndSaysSo) {
    fs::create_directories(Home / "kemtutor");
    // Each older file gets a text that the distribution's file does not share, so a kept file can
    // be told from a replaced one.
    WriteFileText((Home / "kemtutor/kemtutor.rxn").string(), "the teacher's library");
    WriteFileText((Home / "kemtutor/kemtutor.hed").string(), "Name: ____");
    WriteFileText((Home / "kemtutor/kemtutor").string(), "an older tutor");
    QStringList lines;
    Hooks.ExpectDialog(TypeFolder("~/kemtutor"));
    Hooks.ExpectDialog(Press(IDOK, &lines));
    Hooks.ExpectMessage();
    Run();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(lines.size(), 2);
    // Only what is copied counts.
    EXPECT_EQ(lines[1].toStdString(),
              "Drive Space needed : " +
                  install::SizeText(fs::file_size(Dist / "kemtutor") + fs::file_size(Dist / "readme.txt") +
                                    fs::file_size(Dist / "kemtutor.html")));
    EXPECT_THAT(Messages(), ElementsAre(std::pair("Information",
                                                  install::CompletedText({"kemtutor.hed", "kemtutor.rxn"}))));
    EXPECT_EQ(Window.ExitCode(), 0);
    EXPECT_EQ(ReadFileText((Home / "kemtutor/kemtutor.rxn").string()), "the teacher's library");
    EXPECT_EQ(ReadFileText((Home / "kemtutor/kemtutor.hed").string()), "Name: ____");
    // The program itself is replaced; only the teacher's library and heading are kept.
    EXPECT_EQ(ReadFileText((Home / "kemtutor/kemtutor").string()),
              ReadFileText((Dist / "kemtutor").string()));
    EXPECT_TRUE(fs::exists(Entry("kemtutor.desktop")));
}

TEST_F(Installation, AMenuGroupThatCannotBeAddedIsReported) {
    // A plain file in place of the data folder lets the copy succeed and makes the menu step fail,
    // since no folder can be created there.
    WriteFileText((Temp.Path / "xdg-data").string(), "a file where the folder should be");
    Hooks.ExpectDialog(TypeFolder("~/kemtutor"));
    Hooks.ExpectDialog(Press(IDOK));
    Hooks.ExpectMessage();
    Run();
    EXPECT_THAT(Hooks.Problems(), IsEmpty());
    ASSERT_EQ(Hooks.Messages().size(), 1u);
    EXPECT_THAT(
        Hooks.Messages()[0].Text,
        testing::StartsWith("Kem Tutor was installed, but its group could not be added to the desktop's "
                            "menu: cannot create the folder " +
                            (Temp.Path / "xdg-data").string()));
    // The exit code reports the missing menu group although the program's files are in place.
    EXPECT_EQ(Window.ExitCode(), 1);
    EXPECT_TRUE(fs::exists(Home / "kemtutor/kemtutor.rxn"));
}

TEST(InstallDialog, KeepsItsDefaultAndWritesBackOnlyOnOk) {
    QString folder = "/home/ann/kemtutor";
    // The dialog keeps hold of folder and writes to it on OK, so the variable must outlive the
    // dialog.
    install::TInstallDialog dialog(nullptr, folder);
    auto* edit = Control<QLineEdit>(dialog, install::TInstallDialog::IDC_FOLDER);
    auto* ok = Control<QPushButton>(dialog, IDOK);
    auto* cancel = Control<QPushButton>(dialog, IDCANCEL);
    ASSERT_TRUE(edit && ok && cancel);
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_EQ(cancel->text(), "Cancel");
    // No length the system takes is cut.
    edit->setText(QString(4000, 'k'));
    EXPECT_EQ(edit->text().size(), 4000);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
              "Installation directory:");
    EXPECT_EQ(dialog.findChild<QLabel*>()->text(), "Installation directory:");
    dialog.show();
    // In a Qt dialog a push button that gets the focus can become the default one. Once the focus
    // is back in the edit line, Ok must be the default again, or Return would cancel.
    cancel->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    edit->setText("/elsewhere");
    // The edit line already reads "/elsewhere", so an unchanged folder proves that Escape discards
    // the text.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(folder, "/home/ann/kemtutor");
    // The same dialog is shown again with its text kept, and Return now writes "/elsewhere" back.
    dialog.show();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(folder, "/elsewhere");
}

TEST(SpaceDialog, StatesBothFiguresInItsTwoLines) {
    // The available bytes come first, then the needed ones. Units go by 1000: 74,912,345,678 gives
    // 74.9 GB and 3,217,000 gives 3.2 MB.
    install::TSpaceDialog dialog(nullptr, 74'912'345'678, 3'217'000);
    const QList<QLabel*> lines = dialog.findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->text(), "Drive Space Available : 74.9 GB");
    EXPECT_EQ(lines[0]->geometry(), QRect(20, 30, 200, 40));
    EXPECT_EQ(lines[1]->text(), "Drive Space needed : 3.2 MB");
    EXPECT_EQ(lines[1]->geometry(), QRect(20, 70, 200, 20));
    EXPECT_TRUE(Control<QPushButton>(dialog, IDOK)->isDefault());
}

TEST(InstallWindow, PaintsBlueWithTheRedTitleAndThePicture) {
    TInstallHooks hooks;
    // The installation that the first paint starts: cancelled in its first dialog.
    hooks.ExpectDialog([](QDialog& dialog) { Click(dialog, IDCANCEL); });
    hooks.ExpectMessage();
    install::TInstallWindow window("/nonexistent");
    window.resize(800, 600);
    const QImage image = window.grab().toImage();
    EXPECT_EQ(window.windowTitle(), "Installation of Kem Tutor");
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(799, 599), QColor(0, 0, 255));
    int red = 0;
    // Counts pure red pixels in the area of the title. Smoothed edges of letters do not count, and
    // the low limit of 100 out of 13,300 pixels leaves room for different fonts.
    for (int x = 20; x < 400; ++x)
        for (int y = 20; y < 55; ++y)
            red += image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 100);
    // The picture fills its 200 x 200 square at 250 from the right and the bottom, and no more.
    EXPECT_NE(image.pixelColor(650, 450), QColor(0, 0, 255));
    // In a window of 800 x 600 the square covers x from 550 to 749 and y from 350 to 549, so 549
    // lies just left of it and 751 just right of it.
    EXPECT_EQ(image.pixelColor(549, 450), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(751, 450), QColor(0, 0, 255));
    const install::TCopyStatusWindow& status = window.CopyStatusWindow();
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(status.windowTitle(), "Copying files...");
    EXPECT_EQ(status.size(), QSize(250, 150));
    EXPECT_EQ(status.Status(), "Copying Kem Tutor.");
    EXPECT_EQ(window.findChild<QShortcut*>()->key(), QKeySequence(Qt::ALT | Qt::Key_X));
    // Lets whatever the paint has queued run before the problems are read.
    QApplication::processEvents();
    EXPECT_THAT(hooks.Problems(), IsEmpty());
}

TEST(InstallProgram, WithoutAScreenSaysWhyAndEnds) {
    // Runs the installer as a process of its own, since this one already has a QApplication with a
    // platform.
    const TCommandOutput run = RunWithoutScreen(KEM_INSTALLER);
    EXPECT_EQ(run.Exit, 1) << run.Text;
    EXPECT_THAT(run.Text, testing::HasSubstr(
                              "The installation cannot start: the desktop has no screen to show it on.\n"));
}

// A screen reader finds the main window among the program's windows by its title.
TEST(InstallWindow, IsAWindowNamedByItsTitle) {
    install::TInstallWindow window("/nonexistent");
    window.show();
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(program, nullptr);
    QAccessibleInterface* found = nullptr;
    // The application's accessible children are its top-level windows, which may include others,
    // so the title picks out the right one.
    for (int i = 0; i < program->childCount(); ++i)
        if (QAccessibleInterface* child = program->child(i);
            child && child->text(QAccessible::Name) == "Installation of Kem Tutor")
            found = child;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->role(), QAccessible::Window);
    // Makes sure that the match is this very window and not another one with the same title.
    EXPECT_EQ(found->object(), &window);
}

} // namespace
