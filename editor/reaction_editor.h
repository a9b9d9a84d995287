#pragma once
// The teacher's working copy of the reaction library, its listed rows with their check boxes,
// and the editing commands Add, Add Generated Reactions, Change and Delete.

#include "base/message_sink.h"
#include "editor/generated_reactions.h"
#include "editor/reaction_form.h"
#include "library/library_file.h"
#include "library/reaction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

inline constexpr const char* NoSuchReactionText = "You must enter a number for a reaction that exists!!";
inline constexpr const char* ChangeAllText = "Do you want to do more than just change reaction type?";
inline constexpr const char* ChangeAllCaption = "Change question and/or answer?";
inline constexpr const char* DeleteText = "Are you want to delete this reaction?";
inline constexpr const char* DeleteCaption = "Confirmation";

// Asked before a question another reaction already has is saved: "Reaction 18 already has this
// question:", its question on a second line and then RepeatedQuestionAsk, No the default.
inline constexpr const char* RepeatedQuestionAsk = "Save it anyway?";
inline constexpr const char* RepeatedQuestionCaption = "Question already in the library";

inline constexpr const char* ChangedOnDiskText =
    "kemtutor.rxn was changed by another program since it was loaded. Reload it (your changes not saved "
    "yet are made again), or overwrite it? Overwrite replaces the other program's changes.";
inline constexpr const char* ChangedOnDiskCaption = "Warning";
// Followed by one line per change that could not be made again.
inline constexpr const char* GoneOnReloadText =
    "These changes could not be made again, as the reaction they changed or deleted is no longer in "
    "kemtutor.rxn as you saw it; the list shows the file with your other changes:";

// The answer to ChangeAllText: Yes changes the question and the answer too, No only the type.
enum class TChangeScope { Everything, TypeOnly, Cancel };
// What to do about a reaction file another program changed since it was read: read it afresh
// and make the change again, write over it, or leave the change unsaved.
enum class TChangedOnDisk { Reload, Overwrite, Cancel };

// What the editing commands need of the windows around them. Each call runs one modal dialog or
// box; texts are passed as the record holds them.
class TEditorDialogs : public TMessageSink {
public:
    // The change dialog showing numberText, which the teacher edits; false when cancelled.
    virtual bool AskNumber(std::string& numberText) = 0;
    // The ChangeAllText box.
    virtual TChangeScope AskChangeAll() = 0;
    // The DeleteText box, the record's question on a second line, No its default: true for Yes.
    virtual bool ConfirmDelete(const TReaction& record) = 0;
    // The Yes/No box of a repeated question with text, No its default: true for Yes.
    virtual bool ConfirmRepeatedQuestion(const std::string& text) = 0;
    // The question editor over a zeroed form, its answer entered with initialKeys; false when
    // cancelled.
    virtual bool EditQuestion(TReactionForm& form, const std::string& initialQuestion,
                              const std::vector<std::string>& initialKeys) = 0;
    // The type dialog with text at its top; false when cancelled, types then untouched.
    virtual bool ChooseType(TTypeSelection& types, const std::string& text) = 0;
    // The dialog of the types, count and seed of generated questions, which the teacher edits;
    // false when cancelled.
    virtual bool AskGenerateChoice(TGenerateChoice& choice) = 0;
    // The questions offered, each with a box ticked as kept says, under OfferText; the teacher
    // unticks those not wanted. False when cancelled.
    virtual bool ChooseGenerated(const TGeneratedOffer& offer, std::vector<bool>& kept) = 0;
    // The ChangedOnDiskText box.
    virtual TChangedOnDisk AskReloadOrOverwrite() = 0;
    // Reads the reaction file afresh into the empty list, reporting a failure; false when it could
    // not be opened.
    virtual bool Reload(TReactionList& list) = 0;
    // Writes the whole library as the reaction file, reporting a failure. With IfUnchanged, a file
    // another program changed since it was last loaded or saved is left alone: ChangedOnDisk,
    // nothing reported.
    virtual TSaveStatus Save(const TReactionList& reactions, TSaveMode mode) = 0;
    // The rows have changed.
    virtual void Repaint() = 0;
};

// One completed editing command, kept so that it can be made again on the file read afresh.
struct TEdit {
    enum class TKind { Add, Change, Delete };
    explicit TEdit(TKind kind, const TReaction& before = {}) : Kind(kind), Before(before) {}

    TKind Kind;
    // Change and Delete: the record as it was.
    TReaction Before;
    // Add and Change: the form (charges signed) and the type chosen.
    TReactionForm Form;
    TTypeSelection Types{};
    // Change: the question and the slots are rewritten too, not only the type.
    bool Changed = false;
};

class TReactionEditor {
public:
    // All types shown, no row ticked.
    explicit TReactionEditor(TReactionList reactions);

    // The library in file order.
    TReactionList Reactions;
    // The rows in the order shown, each the library record it shows (borrowed from Reactions), so
    // that an edit of a row acts on exactly that record.
    std::vector<TReaction*> ListedReactions;
    // 1 where rows of that type are listed.
    TTypeSelection ShowTypes{1, 1, 1, 1, 1};

    bool AllTypesShown() const;
    // Lists the records of the shown types, grouped by type in code order, in library order within
    // a type; other codes are never listed. The ticks stay with their records.
    void RebuildList();
    // Lists only the types chosen, no row ticked.
    void ShowOnly(const TTypeSelection& types);
    // A tick belongs to the record its row shows, wherever an edit moves that row.
    bool IsTicked(std::size_t row) const;
    void SetTicked(std::size_t row, bool ticked);
    // Ticks or unticks every row shown.
    void TickAll(bool ticked);
    // The records of the ticked rows, in row order.
    std::vector<const TReaction*> TickedReactions() const;
    // Their places in the library, in the same order.
    std::vector<std::size_t> TickedIndices() const;
    // The key of each ticked record (TickKey), in library order: what the ticks file keeps.
    std::vector<std::string> TickedKeys() const;
    // Ticks the listed records of keys in place of the ticks before, a key given n times ticking
    // n records that have it. Returns, in their order, the keys that ticked nothing: their
    // reaction was deleted or changed, or its type is not listed.
    std::vector<std::string> TickOnly(const std::vector<std::string>& keys);

    // The commands; each does nothing unless all types are shown. A completed one repaints and
    // saves; one ended by Cancel or No changes nothing.
    void CmAdd(TEditorDialogs& dialogs);
    void CmChange(TEditorDialogs& dialogs);
    // Change for this row, chosen without the number dialog. On Yes the question editor starts
    // from the stored answer when its keyboard could have entered it.
    void ChangeRow(TEditorDialogs& dialogs, std::size_t row);
    // The number box starts with the selected row's number, if any.
    void CmDelete(TEditorDialogs& dialogs, std::optional<std::size_t> selected);
    void CmDelete(TEditorDialogs& dialogs) { CmDelete(dialogs, std::nullopt); }
    // Asks for the types, count and seed (starting from the last choice, with freshSeed), offers
    // the questions made that the library does not have, and adds those kept, each under its
    // type, with one save. The offer's text says when it is empty.
    void CmAddGenerated(TEditorDialogs& dialogs, std::uint64_t freshSeed);

    // Makes the edit on record (Change and Delete; ignored for Add): an added record joins the
    // end of the library and of its type's group; a changed one keeps its place in the library.
    void Apply(const TEdit& edit, TReaction* record);
    // Puts list in the library's place; a ticked record that list holds unchanged stays ticked.
    void ReplaceLibrary(TReactionList list);

private:
    // Asks for a row number until it names a row, starting with selected's; none when cancelled.
    std::optional<std::size_t> AskRow(TEditorDialogs& dialogs,
                                      std::optional<std::size_t> selected = std::nullopt) const;
    // When a reaction other than except has question, asks whether to save it anyway; true to go
    // on.
    bool AcceptRepeat(TEditorDialogs& dialogs, const std::string& question, const TReaction* except) const;
    // Makes the edit on the row's record, repaints and saves the library.
    void Commit(TEditorDialogs& dialogs, const TEdit& edit, TReaction* record);
    // Makes the edit, keeping it to be saved (or made again on a reload) with the next save.
    void ApplyUnsaved(const TEdit& edit, TReaction* record);
    // Saves the library: where the file was changed by another program meanwhile, only as the
    // teacher chooses.
    void SaveLibrary(TEditorDialogs& dialogs);
    // Reads the file afresh and makes the unsaved edits again on it, in order, saying which could
    // not be made (their record is gone) and dropping those; false when it could not be read.
    bool ReloadAndRedo(TEditorDialogs& dialogs);

    std::unordered_set<const TReaction*> Ticked;
    // The edits made since the file was last written, in order.
    std::vector<TEdit> Unsaved;
    // What the last "Add Generated Reactions" asked for.
    TGenerateChoice GenerateChoice = DefaultGenerateChoice();
};
