#pragma once
// The teacher's working copy of the reaction library, its listed rows with their check boxes,
// and the editing commands Add, Change and Delete.

#include "base/message_sink.h"
#include "base/result_codes.h"
#include "editor/reaction_form.h"
#include "library/reaction.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* NoSuchReactionText = "You must enter a number for a reaction that exists!!";
inline constexpr const char* ChangeAllText = "Do you want to do more than just change reaction type?";
inline constexpr const char* ChangeAllCaption = "Change question and/or answer?";
inline constexpr const char* DeleteText = "Are you want to delete this reaction?";
inline constexpr const char* DeleteCaption = "Confirmation";

// What the editing commands need of the windows around them. Each call runs one modal dialog or
// box; texts are passed as the record holds them.
class TEditorDialogs : public TMessageSink {
public:
    // The change dialog showing numberText, which the teacher edits; false when cancelled.
    virtual bool AskNumber(std::string& numberText) = 0;
    // The ChangeAllText box: IDYES, IDNO or IDCANCEL.
    virtual int AskChangeAll() = 0;
    // The DeleteText box: true for Yes.
    virtual bool ConfirmDelete() = 0;
    // The question editor over a zeroed form; false when cancelled.
    virtual bool EditQuestion(TReactionForm& form, const std::string& initialQuestion) = 0;
    // The type dialog with text at its top; false when cancelled, types then untouched.
    virtual bool ChooseType(TTypeSelection& types, const std::string& text) = 0;
    // Writes the whole library as the reaction file, reporting a failure.
    virtual void Save(const TReactionList& reactions) = 0;
    // The rows have changed.
    virtual void Repaint() = 0;
};

class TReactionEditor {
public:
    // All types shown, every row with an unticked box.
    explicit TReactionEditor(TReactionList reactions);

    // The library in file order.
    TReactionList Reactions;
    // The rows in the order shown, each the library record it shows (borrowed from Reactions), so
    // that an edit of a row acts on exactly that record.
    std::vector<TReaction*> ListedReactions;
    // The tick of each row's box, by row position.
    std::vector<bool> RowBoxes;
    // 1 where rows of that type are listed.
    TTypeSelection ShowTypes{1, 1, 1, 1, 1};

    bool AllTypesShown() const;
    // Lists the records of the shown types, grouped by type in code order, in library order within
    // a type; other codes are never listed. withBoxes gives every row a fresh unticked box, else
    // the boxes and their ticks stay as they are.
    void RebuildList(bool withBoxes);
    void AppendRowBox();
    void RemoveLastRowBox();
    // Lists only the types chosen, every box unticked.
    void ShowOnly(const TTypeSelection& types);
    // The records of the ticked rows, in row order.
    std::vector<const TReaction*> TickedReactions() const;

    // The commands; each does nothing unless all types are shown. A completed one repaints and
    // saves; one ended by Cancel or No changes nothing.
    void CmAdd(TEditorDialogs& dialogs);
    void CmChange(TEditorDialogs& dialogs);
    void CmDelete(TEditorDialogs& dialogs);

    // Appends a record made from the form (charges signed) and the type selected; its row joins
    // the end of its type's group and, when the type is shown, gets a new last box.
    void AddReaction(const TReactionForm& form, const TTypeSelection& types);
    // Sets the type of the row's record and, when changed, its question and all its slots from
    // the form; the record keeps its place in the library.
    void ChangeReaction(const TReactionForm& form, const TTypeSelection& types, std::size_t row,
                        bool changed);
    // Removes the row's record and the last box.
    void DeleteReaction(std::size_t row);

private:
    // Asks for a row number until it names a row; none when cancelled.
    std::optional<std::size_t> AskRow(TEditorDialogs& dialogs) const;
};
