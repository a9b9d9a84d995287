#include "platform/help_viewer.h"

#include "platform/help.h"
#include "platform/help_text.h"
#include "platform/program_files.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QWindow>

namespace platform {

namespace {

QToolButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAccessibleName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QString MissingPage(const QString& fileName) {
    QString places;
    for (const QString& folder : HelpFolders())
        places += "<li>" + folder.toHtmlEscaped() + "</li>";
    return "<h2>Help file not found</h2><p>Cannot find the help file <b>" + fileName.toHtmlEscaped() +
           "</b>. Its pages were looked for in these folders:</p><ul>" + places + "</ul>";
}

} // namespace

THelpViewer::THelpViewer(const QString& fileName, QWidget* owner)
    : HelpFile(fileName), Browser(new QTextBrowser(this)), FindBox(new QLineEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Help opened from a dialog does not keep the program running once the frame has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Help");
    // Before anything asks for the page's interface: Qt keeps the first one made.
    ReadAsPlainText(*Browser);
    Browser->setAccessibleName("Help text");
    Browser->setOpenExternalLinks(true);
    FindBox->setAccessibleName("Find");
    FindBox->setPlaceholderText("Find (Ctrl+F)");
    FindBox->setClearButtonEnabled(true);

    QToolButton* contents = Button("&Contents", "Contents", this);
    QToolButton* back = Button("&Back", "Back", this);
    QToolButton* forward = Button("&Forward", "Forward", this);
    QToolButton* closeButton = Button("Cl&ose", "Close", this);
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addStretch();
    bar->addWidget(FindBox);
    bar->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Browser);

    connect(contents, &QToolButton::clicked, this, [this] { Show({}); });
    connect(back, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(Browser->documentTitle().isEmpty() ? "Help" : Browser->documentTitle());
    });
    connect(FindBox, &QLineEdit::returnPressed, this, &THelpViewer::FindNext);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        FindBox->setFocus();
        FindBox->selectAll();
    });
    // Esc in the find box goes back to the page; anywhere else it closes the window.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] {
        if (FindBox->hasFocus())
            Browser->setFocus();
        else
            close();
    });

    resize(640, 600);
    if (owner)
        move(owner->window()->geometry().center() - rect().center());
}

QUrl THelpViewer::Page() const { return Browser->source(); }

void THelpViewer::PlaceBeside(const QWidget& other) {
    const QRect beside = other.frameGeometry();
    const QScreen* screen = other.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(beside.topLeft(), beside.size() * 3);
    QRect place(beside.topRight() + QPoint(1, 0), frameGeometry().size());
    if (!area.contains(place))
        place.moveTopRight(beside.topLeft() - QPoint(1, 0));
    if (!area.contains(place))
        place.moveTopLeft(beside.topLeft() + QPoint(40, 40)); // no room on either side: cascade
    move(place.topLeft());
}

void THelpViewer::Show(const QString& section) {
    QUrl start;
    if (HelpFile.compare("winhelp.hlp", Qt::CaseInsensitive) == 0)
        start = QUrl("qrc" + ProgramFiles().UsingHelpPage);
    else if (const QString document = FindHelpFile(HelpFile, HelpFolders()); !document.isEmpty())
        start = QUrl::fromLocalFile(document);
    if (start.isEmpty()) {
        Browser->setHtml(MissingPage(HelpFile));
        setWindowTitle("Help");
    } else {
        if (!section.isEmpty())
            start.setFragment(section);
        Browser->setSource(start);
    }
    show();
    // Over the modal dialog open now, if any: the window manager then keeps the help in front of
    // it, where it can be reached, instead of behind the window that the dialog belongs to.
    const QWidget* modal = QApplication::activeModalWidget();
    windowHandle()->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    raise();
    activateWindow();
}

// From the cursor on, starting again at the top once the end is passed.
void THelpViewer::FindNext() {
    const QString text = FindBox->text();
    if (text.isEmpty() || Browser->find(text))
        return;
    Browser->moveCursor(QTextCursor::Start);
    Browser->find(text);
}

} // namespace platform
