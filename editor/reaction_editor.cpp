#include "editor/reaction_editor.h"

#include "editor/row_number.h"
#include "editor/type_selection.h"

#include <algorithm>
#include <cstring>

TReactionEditor::TReactionEditor(TReactionList reactions) : Reactions(std::move(reactions)) {
    RebuildList(true);
}

bool TReactionEditor::AllTypesShown() const {
    return std::all_of(ShowTypes.begin(), ShowTypes.end(), [](int shown) { return shown != 0; });
}

void TReactionEditor::RebuildList(bool withBoxes) {
    ListedReactions.clear();
    for (std::int32_t type = 0; type < ReactionTypeCount; ++type)
        if (ShowTypes[type] == 1)
            for (const auto& record : Reactions)
                if (record->Type == type)
                    ListedReactions.push_back(record.get());
    if (withBoxes)
        RowBoxes.assign(ListedReactions.size(), false);
}

void TReactionEditor::AppendRowBox() { RowBoxes.push_back(false); }

void TReactionEditor::RemoveLastRowBox() {
    if (!RowBoxes.empty())
        RowBoxes.pop_back();
}

void TReactionEditor::ShowOnly(const TTypeSelection& types) {
    ShowTypes = types;
    RebuildList(true);
}

std::vector<const TReaction*> TReactionEditor::TickedReactions() const {
    std::vector<const TReaction*> ticked;
    for (std::size_t row = 0; row < ListedReactions.size() && row < RowBoxes.size(); ++row)
        if (RowBoxes[row])
            ticked.push_back(ListedReactions[row]);
    return ticked;
}

std::optional<std::size_t> TReactionEditor::AskRow(TEditorDialogs& dialogs) const {
    std::string numberText;
    while (dialogs.AskNumber(numberText)) {
        if (const auto row = ChosenRow(numberText, ListedReactions.size()))
            return row;
        dialogs.ShowExclamation(NoSuchReactionText, "Warning");
    }
    return std::nullopt;
}

void TReactionEditor::CmAdd(TEditorDialogs& dialogs) {
    if (!AllTypesShown())
        return;
    TReactionForm form;
    if (!dialogs.EditQuestion(form, ""))
        return;
    TTypeSelection types = SelectionFromType(rtMiscellaneous);
    if (!dialogs.ChooseType(types, form.Question))
        return;
    ChargesToSigned(form);
    AddReaction(form, types);
    dialogs.Repaint();
    dialogs.Save(Reactions);
}

void TReactionEditor::CmChange(TEditorDialogs& dialogs) {
    if (!AllTypesShown())
        return;
    const auto row = AskRow(dialogs);
    if (!row)
        return;
    const TReaction& listed = *ListedReactions[*row];
    const int kind = dialogs.AskChangeAll();
    if (kind == IDCANCEL)
        return;
    const bool changed = kind == IDYES;
    TReactionForm form;
    if (changed) {
        if (!dialogs.EditQuestion(form, listed.Question))
            return;
    } else {
        form = FormOf(listed);
    }
    TTypeSelection types = SelectionFromType(listed.Type);
    if (!dialogs.ChooseType(types, listed.Question))
        return;
    ChargesToSigned(form);
    ChangeReaction(form, types, *row, changed);
    dialogs.Repaint();
    dialogs.Save(Reactions);
}

void TReactionEditor::CmDelete(TEditorDialogs& dialogs) {
    if (!AllTypesShown())
        return;
    const auto row = AskRow(dialogs);
    if (!row || !dialogs.ConfirmDelete())
        return;
    DeleteReaction(*row);
    dialogs.Save(Reactions);
    dialogs.Repaint();
}

void TReactionEditor::AddReaction(const TReactionForm& form, const TTypeSelection& types) {
    const std::int32_t type = TypeFromSelection(types);
    auto record = std::make_unique<TReaction>(form.Question, type);
    WriteSlots(form, *record);
    Reactions.push_back(std::move(record));
    if (ShowTypes[type] == 1)
        AppendRowBox();
    RebuildList(false);
}

void TReactionEditor::ChangeReaction(const TReactionForm& form, const TTypeSelection& types, std::size_t row,
                                     bool changed) {
    if (row >= ListedReactions.size())
        return;
    TReaction& record = *ListedReactions[row];
    if (changed) {
        record = TReaction(form.Question, record.Type);
        WriteSlots(form, record);
    }
    record.Type = TypeFromSelection(types);
    RebuildList(false);
}

void TReactionEditor::DeleteReaction(std::size_t row) {
    if (row >= ListedReactions.size())
        return;
    const TReaction* record = ListedReactions[row];
    std::erase_if(Reactions, [record](const auto& held) { return held.get() == record; });
    RemoveLastRowBox();
    RebuildList(false);
}
