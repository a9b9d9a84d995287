/*
 * Checks how a help file's name leads to an HTML document and how viewer windows show it. The
 * look-up tests call FindHelpFile on temporary folders. The fixture's tests work in a temporary
 * current folder, send commands through WinHelp and then pick the resulting viewer out of the
 * application's top-level windows by its file name. Viewers outlive the call that opened them, so
 * the fixture quits them after each test. Two more tests read the help document in KEM_DATA_DIR as
 * text and check its links, pictures and contents list.
 */
#include "platform/help.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Replaces an existing file; the folder must already exist. The data is flushed and the file
// closed when QFile goes out of scope, so a look-up right after the call sees it. A failed ASSERT
// leaves this helper only, and the calling test runs on.
void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Hidden viewers are skipped, so one that has been closed but is still waiting for deletion does
// not count as open. The pointers are borrowed, and their order means nothing.
std::vector<THelpViewer*> OpenViewers() {
    std::vector<THelpViewer*> viewers;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<THelpViewer*>(widget); viewer && viewer->isVisible())
            viewers.push_back(viewer);
    return viewers;
}

// Compares the name exactly, case included, unlike WinHelp, which below closes kemtutor.hlp when
// asked to quit KEMTUTOR.HLP. Returns null when no visible viewer has that name.
THelpViewer* ViewerOf(const QString& fileName) {
    for (THelpViewer* viewer : OpenViewers())
        if (viewer->FileName() == fileName)
            return viewer;
    return nullptr;
}

// Gives the page as text without its tags, so tests can search for what a reader sees.
QString Shown(const THelpViewer& viewer) { return viewer.findChild<QTextBrowser*>()->toPlainText(); }

// Where each way of installing puts the help: a package under its prefix, in share/kemtutor,
// and the installer beside the program. A copy in the working folder comes before either.
TEST(HelpLookupTest, TheHelpIsFoundWhereEachInstallationPutsIt) {
    QTemporaryDir prefix, work;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/kemtutor"));
    const QString program = prefix.filePath("bin");
    // The current folder belongs to the whole process. It is put back at the end so that later
    // tests do not run in a temporary folder that has been deleted.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    // Builds the folder list anew at each call. Files are then added from the lowest priority to
    // the highest, so each new one has to win over those already there.
    const auto found = [&program] { return FindHelpFile("kemtutor.hlp", HelpFolders(program)); };
    EXPECT_EQ(found(), "");
    Write(prefix.filePath("bin/kemtutor.html"), "beside the program");
    EXPECT_EQ(found(), prefix.filePath("bin/kemtutor.html"));
    Write(prefix.filePath("share/kemtutor/kemtutor.html"), "the package's");
    EXPECT_EQ(found(), prefix.filePath("share/kemtutor/kemtutor.html"));
    Write(work.filePath("kemtutor.html"), "the working folder's");
    // The current folder is reported with symbolic links resolved, and the temporary path may
    // contain one, so the expected path is resolved as well.
    EXPECT_EQ(found(), QDir(work.path()).canonicalPath() + "/kemtutor.html");
    QDir::setCurrent(previous);
}

TEST(HelpLookupTest, HlpNameIsFoundAsHtmlInTheFirstFolderHoldingIt) {
    QTemporaryDir first, second, third;
    const QStringList folders = {first.path(), second.path(), third.path()};
    EXPECT_EQ(FindHelpFile("kemtutor.hlp", folders), "");
    Write(third.filePath("kemtutor.html"), "third");
    EXPECT_EQ(FindHelpFile("kemtutor.hlp", folders), third.filePath("kemtutor.html"));
    Write(second.filePath("kemtutor.html"), "second");
    EXPECT_EQ(FindHelpFile("kemtutor.hlp", folders), second.filePath("kemtutor.html"));
    // The first folder comes before the second but holds just the .hlp itself, which must not be
    // taken for the HTML document.
    Write(first.filePath("kemtutor.hlp"), "an old binary help file");
    EXPECT_EQ(FindHelpFile("kemtutor.hlp", folders), second.filePath("kemtutor.html"));
    QDir(first.path()).mkdir("kemtutor.html");
    EXPECT_EQ(FindHelpFile("kemtutor.hlp", folders), second.filePath("kemtutor.html"))
        << "a folder is no file";
    EXPECT_EQ(FindHelpFile("KEMTUTOR.HLP", {second.path()}), "")
        << "the document's name keeps the case given";
}

class WinHelpTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        Previous = QDir::currentPath();
        QDir::setCurrent(Folder.path());
    }
    // Quits both files the tests open, whether or not they are open, since quitting a closed one
    // does nothing. It runs before Folder is destroyed, so the current folder is moved away before
    // the temporary one is removed.
    void TearDown() override {
        WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
        WinHelp(nullptr, "WINHELP.HLP", HELP_QUIT);
        QDir::setCurrent(Previous);
    }
    QTemporaryDir Folder;
    QString Previous;
};

TEST_F(WinHelpTest, IndexShowsTheDocumentFromTheWorkingFolderAndQuitClosesIt) {
    Write(
        Folder.filePath("kemtutor.html"),
        "<html><head><title>Kem Tutor Help</title></head><body><p>Start here</p><a href='#end'>to the end</a>"
        "<p id='end'>End</p></body></html>");
    WinHelp(nullptr, "kemtutor.hlp", HELP_INDEX);
    THelpViewer* viewer = ViewerOf("kemtutor.hlp");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Page(), QUrl::fromLocalFile(Folder.filePath("kemtutor.html")));
    EXPECT_EQ(viewer->windowTitle(), "Kem Tutor Help");
    EXPECT_THAT(Shown(*viewer).toStdString(), testing::HasSubstr("Start here"));

    // Moves the viewer away from the start, so its address ends in "#end". The next HELP_INDEX
    // must bring back the address without a fragment, in the same window.
    viewer->findChild<QTextBrowser*>()->setSource(QUrl("#end"));
    WinHelp(nullptr, "kemtutor.hlp", HELP_INDEX);
    EXPECT_EQ(OpenViewers().size(), 1u) << "the same file is shown in the same viewer";
    EXPECT_EQ(viewer->Page(), QUrl::fromLocalFile(Folder.filePath("kemtutor.html")));

    // The key is used as the id of a section: "end" leads to the element with id='end' and appears
    // as the page's fragment.
    WinHelp(nullptr, "kemtutor.hlp", HELP_KEY, "end");
    EXPECT_EQ(OpenViewers().size(), 1u);
    EXPECT_EQ(viewer->Page().fragment(), "end");
    EXPECT_EQ(viewer->Page().fileName(), "kemtutor.html");

    WinHelp(nullptr, "WINHELP.HLP", HELP_INDEX);
    EXPECT_EQ(OpenViewers().size(), 2u);
    // The name is matched without regard to case, so this closes the viewer opened as
    // kemtutor.hlp.
    WinHelp(nullptr, "KEMTUTOR.HLP", HELP_QUIT);
    EXPECT_EQ(ViewerOf("kemtutor.hlp"), nullptr);
    EXPECT_NE(ViewerOf("WINHELP.HLP"), nullptr) << "quitting one file leaves the other open";
    WinHelp(nullptr, "kemtutor.hlp", HELP_QUIT);
    EXPECT_EQ(OpenViewers().size(), 1u) << "quitting a file that is not open does nothing";
}

TEST_F(WinHelpTest, UsingHelpIsTheViewersOwnPage) {
    // Nothing was written to the working folder, so this page cannot come from a file there.
    WinHelp(nullptr, "WINHELP.HLP", HELP_INDEX);
    THelpViewer* viewer = ViewerOf("WINHELP.HLP");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Using Help");
    EXPECT_THAT(Shown(*viewer).toStdString(), testing::HasSubstr("Ctrl+F"));
}

TEST_F(WinHelpTest, UsingHelpOpensBesideTheHelpIndex) {
    Write(Folder.filePath("kemtutor.html"), "<p>Start here</p>");
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    WinHelp(&owner, "kemtutor.hlp", HELP_INDEX);
    WinHelp(&owner, "WINHELP.HLP", HELP_INDEX);
    const QRect index = ViewerOf("kemtutor.hlp")->frameGeometry();
    const QRect usingHelp = ViewerOf("WINHELP.HLP")->frameGeometry();
    // The corners must differ on any screen. Lack of overlap is asked for only when both frames
    // fit across: two frames 500 wide need a screen at least 1000 wide.
    EXPECT_NE(usingHelp.topLeft(), index.topLeft());
    const QRect screen = ViewerOf("kemtutor.hlp")->screen()->availableGeometry();
    if (screen.width() >= index.width() + usingHelp.width()) {
        EXPECT_FALSE(usingHelp.intersects(index)) << "there is room for both side by side";
    }
}

TEST_F(WinHelpTest, EscClosesTheViewerOrLeavesTheFindBox) {
    Write(Folder.filePath("kemtutor.html"), "<p>Start here</p>");
    WinHelp(nullptr, "kemtutor.hlp", HELP_INDEX);
    // QPointer turns null when the viewer is destroyed, which lets the last line test for deletion
    // without touching a dead object.
    QPointer<THelpViewer> viewer = ViewerOf("kemtutor.hlp");
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.data()));
    auto* find = viewer->findChild<QLineEdit*>();
    find->setFocus();
    // The first Esc, typed in the find box, only moves the focus to the page. The second, typed in
    // the page, closes the viewer.
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->focusWidget(), viewer->findChild<QTextBrowser*>());
    QTest::keyClick(viewer->focusWidget(), Qt::Key_Escape);
    // The test runs no event loop at this point, so the deletion that closing has posted must be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

TEST(HelpDocument, EveryLinkAndPictureOfTheHelpResolves) {
    QFile file(KEM_DATA_DIR "/kemtutor.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QStringList ids;
    // The space before id keeps the pattern from matching the end of a longer attribute name such
    // as data-id.
    for (const QRegularExpressionMatch& m : QRegularExpression(R"re( id="([^"]+)")re").globalMatch(html))
        ids << m.captured(1);
    int links = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(html)) {
        EXPECT_TRUE(ids.contains(m.captured(1))) << m.captured(1).toStdString();
        ++links;
    }
    // Without a lower bound, a pattern that matched nothing would let the loop above pass without
    // checking a single link. The count of pictures below serves the same end.
    EXPECT_GT(links, 5);
    int pictures = 0;
    // The installer copies the document alone, so its pictures travel inside it.
    const QString inside = "data:image/png;base64,";
    for (const QRegularExpressionMatch& m :
         QRegularExpression(R"re(<img src="([^"]+)")re").globalMatch(html)) {
        const QString source = m.captured(1);
        // Stops at the first picture that is not embedded, since the rest of the loop cuts off
        // this prefix before decoding. The message shows 60 characters because embedded data can
        // be very long.
        ASSERT_TRUE(source.startsWith(inside)) << source.left(60).toStdString();
        EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(source.mid(inside.size()).toLatin1())).isNull());
        ++pictures;
    }
    EXPECT_GE(pictures, 1);
    // removeDuplicates returns how many entries it removed: for a, b, a that is 1. Zero means that
    // ids are unique, so a link has one possible target.
    EXPECT_EQ(ids.removeDuplicates(), 0);
}

// The contents list names every section once, in the document's order, by its heading.
TEST(HelpDocument, TheContentsListEverySectionInOrder) {
    QFile file(KEM_DATA_DIR "/kemtutor.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Joins the id and the title of each match. A contents line <li><a href="#keys">Keys</a></li>
    // and a heading <h2 id="keys">Keys</h2> both give "keys Keys", so comparing the two lists
    // checks ids, wording and order at once. Titles have to be plain text, as the patterns stop at
    // the first tag.
    const auto listed = [](const QString& text, const QString& pattern) {
        QStringList entries;
        for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(text))
            entries << m.captured(1) + " " + m.captured(2);
        return entries;
    };
    // The contents heading has no id, so it is not counted as a section. If it is missing, the
    // inner search gives -1, the outer one then starts at the last character and finds nothing,
    // and the assertion below fails.
    const qsizetype contentsEnd = html.indexOf("</ul>", html.indexOf("<h2>Contents</h2>"));
    ASSERT_GT(contentsEnd, 0);
    const QStringList contents =
        listed(html.left(contentsEnd), R"re(<li><a href="#([^"]+)">([^<]+)</a></li>)re");
    const QStringList sections = listed(html, R"re(<h2 id="([^"]+)">([^<]+)</h2>)re");
    EXPECT_EQ(contents, sections);
    EXPECT_GT(sections.size(), 5);
    QStringList titles = sections;
    EXPECT_EQ(titles.removeDuplicates(), 0);
}

TEST_F(WinHelpTest, MissingFileIsReportedInTheViewer) {
    WinHelp(nullptr, "kemtutor.hlp", HELP_INDEX);
    THelpViewer* viewer = ViewerOf("kemtutor.hlp");
    ASSERT_NE(viewer, nullptr);
    // The viewer opens even though there is no document; the empty address tells its message apart
    // from a loaded page.
    EXPECT_TRUE(viewer->Page().isEmpty());
    const std::string shown = Shown(*viewer).toStdString();
    EXPECT_THAT(shown, testing::HasSubstr("Cannot find the help file kemtutor.hlp"));
    EXPECT_THAT(shown, testing::HasSubstr(QDir::currentPath().toStdString()));

    Write(Folder.filePath("kemtutor.html"), "<p>Now here</p>");
    WinHelp(nullptr, "kemtutor.hlp", HELP_INDEX);
    // The same viewer is read again: a failed look-up must not be remembered once the file exists.
    EXPECT_THAT(Shown(*viewer).toStdString(), testing::HasSubstr("Now here")) << "each index looks again";
}

// A table reads as its cells' text, line by line: none of the characters that mark its cells.
TEST_F(WinHelpTest, AScreenReaderReadsATableAsItsText) {
    Write(Folder.filePath("kemtutor.html"),
          "<p>Keys:</p><table><tr><td>F1</td><td>Help</td></tr><tr><td>F3</td><td>Start</td></tr></table>"
          "<p>End</p>");
    WinHelp(nullptr, "kemtutor.hlp", HELP_INDEX);
    THelpViewer* viewer = ViewerOf("kemtutor.hlp");
    ASSERT_NE(viewer, nullptr);
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_TRUE(browser->toHtml().contains("<table")) << "the page holds a table";
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(browser);
    EXPECT_EQ(page->text(QAccessible::Name), "Help text");
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    EXPECT_EQ(all, page->text(QAccessible::Value));
    // These characters take up positions in the document. As the offsets below must still agree
    // with it, something else has to stand in their place; dropping them would shift the text
    // after them.
    for (const QChar marker : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator)})
        EXPECT_FALSE(all.contains(marker)) << all.toStdString();
    // simplified() turns each run of white space into one space, so this fixes the words and their
    // order but not which white space separates them.
    EXPECT_EQ(all.simplified(), "Keys: F1 Help F3 Start End");
    // Offsets are the document's: a word found there is the word at the cursor put there.
    const int at = static_cast<int>(all.indexOf("Start"));
    int start = 0;
    int end = 0;
    // Fills start and end with the word's bounds. They are then used for a selection, and the
    // browser's own cursor must hold the same word; if the reader's text were shorter than the
    // document's, it would hold other characters.
    EXPECT_EQ(text->textAtOffset(at, QAccessible::WordBoundary, &start, &end), "Start");
    text->setSelection(0, start, end);
    EXPECT_EQ(browser->textCursor().selectedText(), "Start");
    EXPECT_EQ(text->cursorPosition(), end);
}

// The box blocks only the window it is over, so help opened before it can be used while it is
// open; F1 in the box shows that help at the box's section and puts it over the box.
TEST_F(WinHelpTest, F1InAMessageBoxOpensTheHelpAtItsSectionOverTheBox) {
    Write(Folder.filePath("kemtutor.html"), "<p>Start</p><p id='summary'>The summary</p>");
    QWidget owner;
    auto* ownerEdit = new QLineEdit(&owner);
    owner.show();
    ownerEdit->setFocus();
    const std::unique_ptr<QMessageBox> plain = MakeMessageBox(&owner, "Saved", "Information", MB_OK);
    plain->show();
    QApplication::setActiveWindow(plain.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(plain.get()));
    QTest::keyClick(plain.get(), Qt::Key_F1);
    EXPECT_TRUE(OpenViewers().empty()) << "a box without a section has no help";
    // The box stays alive to the end of the test, so it is hidden here. Left open, it could be
    // what blocks the owner in the check further down.
    plain->hide();

    WinHelp(&owner, "kemtutor.hlp", HELP_INDEX);
    THelpViewer* viewer = ViewerOf("kemtutor.hlp");
    ASSERT_NE(viewer, nullptr);
    auto* find = viewer->findChild<QLineEdit*>();
    find->setFocus();
    std::unique_ptr<QMessageBox> box =
        MakeMessageBox(&owner, "Your questions", "Quiz Summary", MB_OK, "summary");
    box->show();
    // Keys are sent to the window handles because that is the route on which Qt holds back input
    // for a blocked window. Sent straight to a widget, they would arrive in spite of the box.
    QTest::keyClick(viewer->windowHandle(), Qt::Key_A);
    EXPECT_EQ(find->text(), "a") << "the help is not blocked by the box";
    QTest::keyClick(owner.windowHandle(), Qt::Key_B);
    EXPECT_EQ(ownerEdit->text(), "") << "the window behind the box is";

    QApplication::setActiveWindow(box.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    QTest::keyClick(box.get(), Qt::Key_F1);
    EXPECT_EQ(OpenViewers(), std::vector<THelpViewer*>{viewer}) << "the same help";
    EXPECT_EQ(viewer->Page().fragment(), "summary");
    // The transient parent keeps the help above the box. It must be a link between windows and not
    // ownership, because destroying the box next has to leave the viewer open and clear the link.
    EXPECT_EQ(viewer->windowHandle()->transientParent(), box->windowHandle());
    box.reset();
    EXPECT_TRUE(viewer->isVisible()) << "the help outlives the box";
    EXPECT_EQ(viewer->windowHandle()->transientParent(), nullptr);
}

TEST_F(WinHelpTest, EveryControlOfTheViewerIsNamed) {
    WinHelp(nullptr, "WINHELP.HLP", HELP_INDEX);
    THelpViewer* viewer = ViewerOf("WINHELP.HLP");
    ASSERT_NE(viewer, nullptr);
    // Looks at direct children that can take the focus and are not hidden within the viewer.
    // Widgets nested deeper, such as the inner parts of the text browser, are passed over.
    for (QWidget* child : viewer->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(viewer) &&
            child->parentWidget() == viewer) {
            EXPECT_FALSE(child->accessibleName().isEmpty()) << child->metaObject()->className();
        }
}

} // namespace
