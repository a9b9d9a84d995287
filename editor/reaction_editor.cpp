#include "editor/reaction_editor.h"

#include "editor/answer_keys.h"
#include "editor/assistant_checks.h"
#include "editor/row_number.h"
#include "editor/type_selection.h"
#include "library/tick_file.h"

#include <algorithm>
#include <unordered_map>

TReactionEditor::TReactionEditor(TReactionList reactions) : Reactions(std::move(reactions)) { RebuildList(); }

bool TReactionEditor::AllTypesShown() const {
    return std::all_of(ShowTypes.begin(), ShowTypes.end(), [](int shown) { return shown != 0; });
}

void TReactionEditor::RebuildList() {
    ListedReactions.clear();
    for (std::size_t i : ListedOrder(Reactions, ShowTypes))
        ListedReactions.push_back(Reactions[i].get());
}

void TReactionEditor::ShowOnly(const TTypeSelection& types) {
    ShowTypes = types;
    Ticked.clear();
    RebuildList();
}

bool TReactionEditor::IsTicked(std::size_t row) const {
    return row < ListedReactions.size() && Ticked.contains(ListedReactions[row]);
}

void TReactionEditor::SetTicked(std::size_t row, bool ticked) {
    if (row >= ListedReactions.size())
        return;
    if (ticked)
        Ticked.insert(ListedReactions[row]);
    else
        Ticked.erase(ListedReactions[row]);
}

void TReactionEditor::TickAll(bool ticked) {
    for (std::size_t row = 0; row < ListedReactions.size(); ++row)
        SetTicked(row, ticked);
}

std::vector<const TReaction*> TReactionEditor::TickedReactions() const {
    std::vector<const TReaction*> ticked;
    for (const TReaction* record : ListedReactions)
        if (Ticked.contains(record))
            ticked.push_back(record);
    return ticked;
}

std::vector<std::size_t> TReactionEditor::TickedIndices() const {
    std::vector<std::size_t> ticked;
    for (const std::size_t i : ListedOrder(Reactions, ShowTypes))
        if (Ticked.contains(Reactions[i].get()))
            ticked.push_back(i);
    return ticked;
}

std::vector<std::string> TReactionEditor::TickedKeys() const {
    std::vector<std::string> keys;
    for (const auto& record : Reactions)
        if (Ticked.contains(record.get()))
            keys.push_back(TickKey(*record));
    return keys;
}

std::vector<std::string> TReactionEditor::TickOnly(const std::vector<std::string>& keys) {
    std::unordered_map<std::string, std::size_t> wanted;
    for (const std::string& key : keys)
        ++wanted[key];
    Ticked.clear();
    for (const TReaction* record : ListedReactions)
        if (const auto found = wanted.find(TickKey(*record)); found != wanted.end() && found->second > 0) {
            --found->second;
            Ticked.insert(record);
        }
    std::vector<std::string> unticked;
    for (const std::string& key : keys)
        if (std::size_t& left = wanted[key]; left > 0) {
            --left;
            unticked.push_back(key);
        }
    return unticked;
}

std::optional<std::size_t> TReactionEditor::AskRow(TEditorDialogs& dialogs,
                                                   std::optional<std::size_t> selected) const {
    std::string numberText =
        selected && *selected < ListedReactions.size() ? std::to_string(*selected + 1) : std::string();
    while (dialogs.AskNumber(numberText)) {
        if (const auto row = ChosenRow(numberText, ListedReactions.size()))
            return row;
        dialogs.ShowExclamation(NoSuchReactionText, "Warning");
    }
    return std::nullopt;
}

bool TReactionEditor::AcceptRepeat(TEditorDialogs& dialogs, const std::string& question,
                                   const TReaction* except) const {
    const std::string key = QuestionKey(question);
    for (const auto& record : Reactions) {
        if (record.get() == except || QuestionKey(record->QuestionText()) != key)
            continue;
        const auto row = std::find(ListedReactions.begin(), ListedReactions.end(), record.get());
        const std::string who = row == ListedReactions.end()
                                    ? std::string("A reaction not listed")
                                    : "Reaction " + std::to_string(row - ListedReactions.begin() + 1);
        return dialogs.ConfirmRepeatedQuestion(who + " already has this question:\n" +
                                               std::string(record->QuestionText()) + "\n" +
                                               RepeatedQuestionAsk);
    }
    return true;
}

void TReactionEditor::CmAdd(TEditorDialogs& dialogs) {
    if (!AllTypesShown())
        return;
    TEdit edit(TEdit::TKind::Add);
    if (!dialogs.EditQuestion(edit.Form, "", {}) || !AcceptRepeat(dialogs, edit.Form.Question, nullptr))
        return;
    edit.Types = SelectionFromType(StartingType(edit.Form, rtMiscellaneous));
    if (!dialogs.ChooseType(edit.Types, edit.Form.Question))
        return;
    ChargesToSigned(edit.Form);
    Commit(dialogs, edit, nullptr);
}

void TReactionEditor::CmChange(TEditorDialogs& dialogs) {
    if (!AllTypesShown())
        return;
    if (const auto row = AskRow(dialogs))
        ChangeRow(dialogs, *row);
}

void TReactionEditor::ChangeRow(TEditorDialogs& dialogs, std::size_t row) {
    if (!AllTypesShown() || row >= ListedReactions.size())
        return;
    TReaction* listed = ListedReactions[row];
    const TChangeScope scope = dialogs.AskChangeAll();
    if (scope == TChangeScope::Cancel)
        return;
    TEdit edit(TEdit::TKind::Change, *listed);
    edit.Changed = scope == TChangeScope::Everything;
    if (edit.Changed) {
        if (!dialogs.EditQuestion(edit.Form, listed->Question,
                                  StoredAnswerKeys(*listed).value_or(std::vector<std::string>{})))
            return;
        // A question kept as it was is no new repeat.
        if (QuestionKey(edit.Form.Question) != QuestionKey(listed->QuestionText()) &&
            !AcceptRepeat(dialogs, edit.Form.Question, listed))
            return;
    } else {
        edit.Form = FormOf(*listed);
    }
    const TReactionForm before = FormOf(*listed);
    edit.Types =
        SelectionFromType(edit.Changed ? StartingType(edit.Form, listed->Type, &before) : listed->Type);
    if (!dialogs.ChooseType(edit.Types, listed->Question))
        return;
    ChargesToSigned(edit.Form);
    Commit(dialogs, edit, listed);
}

void TReactionEditor::CmDelete(TEditorDialogs& dialogs, std::optional<std::size_t> selected) {
    if (!AllTypesShown())
        return;
    const auto row = AskRow(dialogs, selected);
    if (!row || !dialogs.ConfirmDelete(*ListedReactions[*row]))
        return;
    Commit(dialogs, TEdit(TEdit::TKind::Delete, *ListedReactions[*row]), ListedReactions[*row]);
}

namespace {

// The edit made on list, record one of its records for Change and Delete.
void ApplyTo(TReactionList& list, const TEdit& edit, TReaction* record) {
    switch (edit.Kind) {
    case TEdit::TKind::Add: {
        auto added = std::make_unique<TReaction>(edit.Form.Question, TypeFromSelection(edit.Types));
        WriteSlots(edit.Form, *added);
        list.push_back(std::move(added));
        break;
    }
    case TEdit::TKind::Change:
        // The analyzer follows a record of null into Change; every caller passes a Change or a
        // Delete the record it was made on, and a Change whose record is gone is never applied.
        if (edit.Changed) {
            // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): never null here, as said above
            *record = TReaction(edit.Form.Question, record->Type);
            WriteSlots(edit.Form, *record);
        }
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): never null here, as said above
        record->Type = TypeFromSelection(edit.Types);
        break;
    case TEdit::TKind::Delete:
        std::erase_if(list, [record](const auto& held) { return held.get() == record; });
        break;
    }
}

} // namespace

void TReactionEditor::Apply(const TEdit& edit, TReaction* record) {
    if (edit.Kind == TEdit::TKind::Delete)
        Ticked.erase(record);
    ApplyTo(Reactions, edit, record);
    RebuildList();
}

void TReactionEditor::ReplaceLibrary(TReactionList list) {
    std::unordered_set<const TReaction*> ticked;
    for (const auto& record : list)
        if (std::any_of(Ticked.begin(), Ticked.end(), [&](const TReaction* old) { return *old == *record; }))
            ticked.insert(record.get());
    Reactions = std::move(list);
    Ticked = std::move(ticked);
    RebuildList();
}

void TReactionEditor::CmAddGenerated(TEditorDialogs& dialogs, std::uint64_t freshSeed) {
    if (!AllTypesShown())
        return;
    TGenerateChoice choice = GenerateChoice;
    choice.Seed = freshSeed;
    if (!dialogs.AskGenerateChoice(choice))
        return;
    GenerateChoice = choice;
    const TGeneratedOffer offer = OfferGenerated(Reactions, choice);
    if (offer.Reactions.empty())
        return dialogs.ShowExclamation(OfferText(offer), "Information");
    std::vector<bool> kept(offer.Reactions.size(), true);
    if (!dialogs.ChooseGenerated(offer, kept) || std::find(kept.begin(), kept.end(), true) == kept.end())
        return;
    for (std::size_t i = 0; i < offer.Reactions.size(); ++i) {
        if (!kept[i])
            continue;
        TEdit edit(TEdit::TKind::Add);
        edit.Form = FormOf(offer.Reactions[i]);
        ChargesToSigned(edit.Form);
        edit.Types = SelectionFromType(offer.Reactions[i].Type);
        ApplyUnsaved(edit, nullptr);
    }
    dialogs.Repaint();
    SaveLibrary(dialogs);
}

void TReactionEditor::ApplyUnsaved(const TEdit& edit, TReaction* record) {
    Apply(edit, record);
    Unsaved.push_back(edit);
}

void TReactionEditor::Commit(TEditorDialogs& dialogs, const TEdit& edit, TReaction* record) {
    ApplyUnsaved(edit, record);
    dialogs.Repaint();
    SaveLibrary(dialogs);
}

void TReactionEditor::SaveLibrary(TEditorDialogs& dialogs) {
    TSaveMode mode = TSaveMode::IfUnchanged;
    for (;;) {
        const TSaveStatus status = dialogs.Save(Reactions, mode);
        if (status == TSaveStatus::Saved)
            Unsaved.clear();
        if (status != TSaveStatus::ChangedOnDisk)
            return;
        switch (dialogs.AskReloadOrOverwrite()) {
        case TChangedOnDisk::Overwrite:
            mode = TSaveMode::Overwrite;
            break;
        case TChangedOnDisk::Reload:
            if (!ReloadAndRedo(dialogs) || Unsaved.empty())
                return;
            break;
        case TChangedOnDisk::Cancel:
            // The changes stay in the list and are saved, or made again, with the next save.
            return;
        }
    }
}

bool TReactionEditor::ReloadAndRedo(TEditorDialogs& dialogs) {
    TReactionList fresh;
    if (!dialogs.Reload(fresh))
        return false;
    std::vector<TEdit> redone;
    std::string gone;
    for (const TEdit& edit : Unsaved) {
        // The record the edit was made on, as it was: the first in the file that still is.
        TReaction* target = nullptr;
        if (edit.Kind != TEdit::TKind::Add) {
            const auto found = std::find_if(fresh.begin(), fresh.end(),
                                            [&edit](const auto& held) { return *held == edit.Before; });
            if (found == fresh.end()) {
                gone += std::string(edit.Kind == TEdit::TKind::Change ? "\nChange: " : "\nDelete: ") +
                        edit.Before.Question;
                continue;
            }
            target = found->get();
        }
        ApplyTo(fresh, edit, target);
        redone.push_back(edit);
    }
    // Made on the file before it takes the library's place, so that a ticked record keeps its tick
    // through its own changes.
    ReplaceLibrary(std::move(fresh));
    Unsaved = std::move(redone);
    dialogs.Repaint();
    if (!gone.empty())
        dialogs.ShowExclamation(GoneOnReloadText + gone, "Warning");
    return true;
}
