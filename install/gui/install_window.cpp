/*
 * Drives one installation from the main window's first paint to its closing. The paint queues
 * Install, which asks for a folder, starts the copy thread and returns, leaving the event loop
 * free. The thread's finished() then leads to CopyEnded, which writes the menu group, tells the
 * user the result and closes the window. Copying is true between those two steps and makes
 * closeEvent turn a close into a stop request.
 */
#include "install/gui/install_window.h"

#include "install/copy_plan.h"
#include "install/free_space.h"
#include "install/gui/copy_status_window.h"
#include "install/gui/copy_thread.h"
#include "install/gui/install_dialog.h"
#include "install/gui/modal.h"
#include "install/gui/pictures.h"
#include "install/gui/space_dialog.h"
#include "install/install_folder.h"
#include "install/menu_group.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSvgRenderer>

namespace install {

namespace {

const QString Title = "Installation of Kem Tutor";
const QString AbortedText = "Installation process aborted.";

// A plain widget reads as a filler; the main window is read as a window, found by its title.
QAccessibleInterface* WindowAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TInstallWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    // Null lets Qt go on to its other accessibility factories for this object.
    return nullptr;
}

} // namespace

TInstallWindow::TInstallWindow(std::filesystem::path source)
    : Source(std::move(source)), CopyStatus(new TCopyStatusWindow(this)), Copier(new TCopyThread(this)) {
    // The static makes the factory go in once per process, however many windows are built.
    [[maybe_unused]] static const bool readAsWindow = (QAccessible::installFactory(WindowAccessible), true);
    setWindowTitle(Title);
    setAccessibleName(Title);
    CopyStatus->hide();
    // The worker emits both signals, so they are queued to this thread in order: the last status
    // line is set before CopyEnded hides its window.
    connect(Copier, &TCopyThread::StatusChanged, CopyStatus, &TCopyStatusWindow::SetStatus);
    connect(Copier, &QThread::finished, this, &TInstallWindow::CopyEnded);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_X), this), &QShortcut::activated, this,
            &QWidget::close);
}

// Before the rest of the window goes, so that the copy's end is never sent to half a window.
TInstallWindow::~TInstallWindow() { delete Copier; }

void TInstallWindow::paintEvent(QPaintEvent*) {
    Paint();
    if (FirstPaint) {
        // Cleared before the call is queued, so that a repaint behind an open dialog cannot start
        // a second installation.
        FirstPaint = false;
        // After this paint has ended: the procedure runs modal dialogs.
        QMetaObject::invokeMethod(this, &TInstallWindow::Install, Qt::QueuedConnection);
    }
}

void TInstallWindow::closeEvent(QCloseEvent* event) {
    if (!Copying)
        return event->accept();
    // The installation closes the window itself once the copy has stopped.
    Copier->Stop();
    event->ignore();
}

void TInstallWindow::Paint() {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 255));
    QFont font = QApplication::font();
    font.setPixelSize(30);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(20, 20, width(), height()), Qt::AlignLeft | Qt::AlignTop, Title);
    // The 250 offset leaves a margin of 50 beside the 200 wide picture: in a 1920 x 1080 window it
    // spans 1670 to 1870 across and 830 to 1030 down.
    QSvgRenderer(TitlePicture()).render(&painter, QRectF(width() - 250, height() - 250, 200, 200));
}

void TInstallWindow::Tell(const QString& text, const QString& caption, bool warning) {
    ShowMessage(this, text, caption, warning ? QMessageBox::Warning : QMessageBox::Information);
}

std::optional<std::string> TInstallWindow::ChooseFolder(const std::string& home) {
    for (;;) {
        TInstallDialog folderDialog(this, FolderText);
        if (RunModal(folderDialog) != IDOK)
            return std::nullopt;
        TFolderChoice choice = InstallFolder(FolderText.toStdString(), home);
        // Each check runs only when the one before it passed: the text, then the nearest existing
        // part of the path, then the free space.
        if (choice.Problem.empty())
            choice.Problem = FolderProblem(choice.Folder);
        const std::optional<std::uint64_t> freeBytes =
            choice.Problem.empty() ? FreeBytes(choice.Folder) : std::nullopt;
        // Empty for a refused folder and for a file system that could not be asked; the latter has
        // no Problem text, so NoPathText is shown.
        if (!freeBytes) {
            Tell(QString::fromStdString(choice.Problem.empty() ? NoPathText : choice.Problem), "Warning",
                 true);
            continue;
        }
        TSpaceDialog spaceDialog(this, *freeBytes, SpaceNeeded(Source, choice.Folder));
        // Cancel here ends the whole installation; it does not lead back to the folder dialog.
        if (RunModal(spaceDialog) != IDOK)
            return std::nullopt;
        return choice.Folder;
    }
}

void TInstallWindow::Install() {
    const std::string home = HomeFolder();
    FolderText = QString::fromStdString(InitialFolderText(home));
    const std::optional<std::string> folder = ChooseFolder(home);
    if (!folder) {
        Tell(AbortedText, "Information", false);
        close();
        return;
    }
    Folder = *folder;
    CopyStatus->Show();
    Copying = true;
    Copier->Start(Source, Folder);
}

void TInstallWindow::CopyEnded() {
    // Must be cleared before the close() below, which closeEvent would otherwise ignore.
    Copying = false;
    CopyStatus->hide();
    const TInstallOutcome& outcome = Copier->Outcome();
    std::string failure;
    if (!outcome.Failure.empty()) {
        failure = FailedText(outcome.Failure);
    } else if (!outcome.Stopped) {
        // Held in a local because the string_view passed on points into its bytes.
        const QByteArray icon = TutorIcon();
        if (const std::string menuFailure =
                CreateMenuGroup(Folder, XdgFolders(HomeFolder()),
                                std::string_view(icon.constData(), static_cast<std::size_t>(icon.size())));
            !menuFailure.empty())
            failure = MenuFailedText(menuFailure);
    }
    // A failed menu group counts as a failure although the files stay in place; a stopped copy
    // does not, so ExitCode() gives 0 for it.
    Failed = !failure.empty();
    if (Failed)
        Tell(QString::fromStdString(failure), "Warning", true);
    else
        Tell(outcome.Stopped ? AbortedText : QString::fromStdString(CompletedText(outcome.Kept)),
             "Information", false);
    close();
}

} // namespace install
