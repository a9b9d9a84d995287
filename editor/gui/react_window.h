#pragma once
// The edit mode's client window: the teacher's view of the reaction library, each reaction
// numbered with its question and its equation, a check box at its left, and the commands that
// choose the listed types and add, change and delete reactions. Only the rows in view are
// painted and have boxes, so a large library scrolls as smoothly as a small one. The row last
// clicked or found is marked, and its text for screen readers begins with "Marked:".

#include "editor/gui/find_bar.h"
#include "editor/reaction_editor.h"
#include "library/library_file.h"
#include "library/tick_file.h"
#include "platform/command_target.h"
#include "printing/gui/my_printer.h"

#include <QAbstractScrollArea>
#include <QCheckBox>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;

class TReactWindow;

// The ChangeAllText box's answer by its code: IDYES, IDNO or IDCANCEL (Esc or the close box).
TChangeScope ChangeScope(int code);
// The ChangedOnDiskText box's answer by its code: IDRELOAD, IDOVERWRITE or IDCANCEL.
TChangedOnDisk ChangedOnDisk(int code);

// The check box of one row: clicked or Space ticks it; any other key gives the focus back to
// the list, so that the list's keys scroll again.
class TMyCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit TMyCheck(TReactWindow* list);

    static constexpr std::size_t NoRow = SIZE_MAX;
    // The row the box shows, NoRow while it is not in use.
    std::size_t Row = NoRow;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void EvKeyDown(QKeyEvent* event);

private:
    TReactWindow* List;
};

class TReactWindow : public QAbstractScrollArea, public platform::TCommandTarget {
    Q_OBJECT
public:
    // Loads the window's own copy of the reaction library from file, which it saves to; all types
    // listed.
    TReactWindow(QWidget* parent, TLibraryFile& file);

    bool Command(int id) override;
    bool CommandEnabled(int id) const override;

    void CmAdd();
    // Adds questions the assistant makes, as the teacher chooses them.
    void CmAddGenerated();
    void CmChange();
    void CmDelete();
    void CmDisplay();
    void CmPrintQuiz();
    void CmPrintAnswerKey();
    void CmPrintVersions();
    void CmSavePdf();
    // Opens the find bar over the list.
    void CmFind();
    void CmTickAll(bool ticked);
    // Ticks a set saved under a name again, saying which of its reactions are not in the list.
    void CmTickSet();
    // Saves the ticked questions as a set under a name.
    void CmSaveTickedSet();
    // A row's box was clicked.
    void SetTicked(std::size_t row, bool ticked);
    // Change for this row, without the number dialog: a double-click on it, or Enter.
    void ChangeRow(std::size_t row);
    // Adding (also generated questions), changing and deleting need every type listed, so that the row
    // numbers cover the whole library.
    bool CeAdd() const { return Editor.AllTypesShown(); }
    bool CeChange() const { return Editor.AllTypesShown(); }
    bool CeDelete() const { return Editor.AllTypesShown(); }

    // The records of the ticked rows, in row order: the questions of a printed quiz.
    std::vector<const TReaction*> TickedReactions() const { return Editor.TickedReactions(); }

    // The rows have changed: lay out, repaint and tell screen readers.
    void Invalidate();
    // Paints what the viewport shows, the painter in the list's font.
    void Paint(QPainter& painter);
    // The box of a row in view, or null.
    TMyCheck* RowBox(std::size_t row) const;
    // The height of "X" in the list's font: one line, and one vertical scroll unit.
    int LineHeight() const;

    // The row chosen with the mouse or found, marked in the list; Enter changes it.
    std::optional<std::size_t> CurrentRow;
    TFindBar* FindBar;

    TLibraryFile& File;
    TReactionEditor Editor;
    // The file of the ticks and the named sets, beside the library.
    const std::string TickPath;
    // What it holds, as this window last read or wrote it.
    TTicks Ticks;
    // Kept for the window's life, so the printer and page settings carry over between quizzes.
    TMyPrinter Printer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void EvKeyDown(QKeyEvent* event);

private:
    // Ticks the reactions of the ticks file, saying what of it could not be read.
    void LoadTicks();
    // Keeps the ticks in the file when they have changed.
    void SaveTicks();
    // Makes change on the file as it stands; a failure is told once, until a write succeeds.
    void SaveTicks(const std::function<void(TTicks&)>& change);
    // The sets the file holds now.
    const std::vector<TTickSet>& KeptSets();
    // Sets the scroll ranges, then lays out the boxes.
    void UpdateView();
    // Gives each row in view a box, reusing those of the rows out of view, and tells screen
    // readers what is in view.
    void LayOutBoxes();
    QPoint ScrollOffset() const;
    // The row under a point of the viewport, or none.
    std::optional<std::size_t> RowAtPoint(QPoint point) const;
    // Marks row as the current one, in the view and for screen readers.
    void MarkRow(std::size_t row);
    // Marks row and scrolls it into view.
    void SetCurrentRow(std::size_t row);
    // The find bar's search: what to show beside it, and the row found for a screen reader.
    TFindBar::TStatus Find(const QString& text, TFindStep step);
    // Room at the top of the list for the find bar while it is open.
    void PlaceFindBar();

    std::vector<TMyCheck*> Boxes; // owned by the viewport
    // Why the last write of the ticks failed, as told; empty after one that did not.
    std::string TickWriteFault;
};
