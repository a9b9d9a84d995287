#pragma once
// The edit mode's client window: the teacher's view of the reaction library, each reaction
// numbered with its question and its equation, a check box at its left, and the commands that
// choose the listed types and add, change and delete reactions. Only the rows in view are
// painted and have boxes, so a large library scrolls as smoothly as a small one.

#include "editor/reaction_editor.h"
#include "library/library_file.h"
#include "platform/command_target.h"
#include "printing/gui/my_printer.h"

#include <QAbstractScrollArea>
#include <QCheckBox>

#include <cstdint>
#include <vector>

class QPainter;

class TReactWindow;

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
    void CmChange();
    void CmDelete();
    void CmDisplay();
    void CmPrintQuiz();
    // Adding, changing and deleting need every type listed, so that the row numbers cover the
    // whole library.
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

    TLibraryFile& File;
    TReactionEditor Editor;
    // Kept for the window's life, so the printer and page settings carry over between quizzes.
    TMyPrinter Printer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void EvKeyDown(QKeyEvent* event);

private:
    // Sets the scroll ranges, then lays out the boxes.
    void UpdateView();
    // Gives each row in view a box, reusing those of the rows out of view, and tells screen
    // readers what is in view.
    void LayOutBoxes();
    QPoint ScrollOffset() const;

    std::vector<TMyCheck*> Boxes; // owned by the viewport
};
