#pragma once
// Libraries made by hand and a scripted stand-in for the editor's dialogs, which logs every
// dialog and box in order.

#include "answer/keyboard.h"
#include "core/answer/keys.h"
#include "editor/reaction_editor.h"
#include "make_reaction.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// One reaction per (question, type).
inline TReactionList Library(std::vector<std::pair<const char*, int>> entries) {
    TReactionList list;
    for (const auto& [question, type] : entries)
        list.push_back(MakeReaction(question, type, {{"Ag", 1}}, {{"AgCl", 0}}));
    return list;
}

inline std::vector<std::string> TickedQuestions(const TReactionEditor& editor) {
    std::vector<std::string> questions;
    for (const TReaction* row : editor.TickedReactions())
        questions.emplace_back(row->Question);
    return questions;
}

inline std::vector<std::string> RowQuestions(const TReactionEditor& editor) {
    std::vector<std::string> questions;
    for (const TReaction* row : editor.ListedReactions)
        questions.emplace_back(row->Question);
    return questions;
}

inline std::vector<std::string> LibraryQuestions(const TReactionEditor& editor) {
    std::vector<std::string> questions;
    for (const auto& record : editor.Reactions)
        questions.emplace_back(record->Question);
    return questions;
}

// The teacher's part, queued: each dialog takes the next entry, nullopt meaning Cancel.
struct TScriptedEditorDialogs : TEditorDialogs {
    struct TEntry {
        std::string Question;
        std::string Keys; // pressed on the question editor's keyboard
    };
    std::deque<std::optional<std::string>> Numbers; // the text left in the number field
    std::deque<TChangeScope> ChangeAll;
    std::deque<bool> Deletes;
    std::deque<bool> Repeats; // the answers to the repeated question box
    // Whether the file is as it was, asked by each save but an overwrite; unchanged when nothing is
    // queued.
    std::deque<bool> Unchanged;
    std::deque<TChangedOnDisk> ReloadOrOverwrite;
    std::deque<TReactionList> OnDisk; // what each reload reads
    std::deque<std::optional<TEntry>> Entries;
    std::deque<std::optional<int>> Types; // the type ticked; -1 leaves the dialog's choice
    // What each generate dialog is left holding; nullopt meaning Cancel.
    std::deque<std::optional<TGenerateChoice>> GenerateChoices;
    // The rows each offer has unticked; nullopt meaning Cancel.
    std::deque<std::optional<std::vector<std::size_t>>> Unticked;
    std::vector<TGeneratedOffer> Offers; // every offer shown
    std::vector<std::string> Log;
    std::vector<std::size_t> SavedSizes;

    void ShowExclamation(std::string_view text, std::string_view caption) override {
        Log.push_back(std::string(caption) + ": " + std::string(text));
    }
    bool AskNumber(std::string& numberText) override {
        Log.push_back("number [" + numberText + "]");
        auto next = Take(Numbers);
        if (next)
            numberText = *next;
        return next.has_value();
    }
    TChangeScope AskChangeAll() override {
        Log.push_back("change all?");
        return Take(ChangeAll);
    }
    bool ConfirmDelete(const TReaction& record) override {
        Log.push_back("delete? [" + std::string(record.Question) + "]");
        return Take(Deletes);
    }
    bool ConfirmRepeatedQuestion(const std::string& text) override {
        Log.push_back("repeat? [" + text + "]");
        return Take(Repeats);
    }
    // The log shows the choice the dialog opens with: "generate 0 2 count 10 seed 7".
    bool AskGenerateChoice(TGenerateChoice& choice) override {
        std::string shown = "generate";
        for (std::int32_t type : choice.Types)
            shown += " " + std::to_string(type);
        Log.push_back(shown + " count " + std::to_string(choice.Count) + " seed " +
                      std::to_string(choice.Seed));
        return TakeInto(GenerateChoices, choice);
    }
    bool ChooseGenerated(const TGeneratedOffer& offer, std::vector<bool>& kept) override {
        Log.push_back("offer " + std::to_string(offer.Reactions.size()) + " [" + OfferText(offer) + "]");
        Offers.push_back(offer);
        EXPECT_EQ(kept, std::vector<bool>(offer.Reactions.size(), true));
        std::vector<std::size_t> unticked;
        if (!TakeInto(Unticked, unticked))
            return false;
        for (std::size_t row : unticked)
            kept.at(row) = false;
        return true;
    }
    TChangedOnDisk AskReloadOrOverwrite() override {
        Log.push_back("reload or overwrite?");
        return Take(ReloadOrOverwrite);
    }
    bool Reload(TReactionList& list) override {
        Log.push_back("reload");
        if (OnDisk.empty()) {
            ADD_FAILURE() << "nothing to reload";
            return false;
        }
        list = std::move(OnDisk.front());
        OnDisk.pop_front();
        return true;
    }
    // The log names the keys the answer starts with, when there are any.
    bool EditQuestion(TReactionForm& form, const std::string& initialQuestion,
                      const std::vector<std::string>& initialKeys) override {
        std::string shown = "editor [" + initialQuestion + "]";
        for (const std::string& key : initialKeys)
            shown += " " + key;
        Log.push_back(shown);
        const auto entry = Take(Entries);
        if (!entry)
            return false;
        TEquation answer;
        TEquationKeyboard keyboard(answer, TKeyboardVariant::QuestionEditor);
        EXPECT_TRUE(EnterKeys(keyboard, KeyboardLayout(TKeyboardDialog::QuestionEditor), initialKeys));
        EXPECT_EQ(Type(keyboard, TKeyboardDialog::QuestionEditor, entry->Keys), "");
        EXPECT_TRUE(AcceptForm(answer, entry->Question, form, *this));
        return true;
    }
    bool ChooseType(TTypeSelection& types, const std::string& text) override {
        std::string shown;
        for (int t : types)
            shown += std::to_string(t);
        Log.push_back("type " + shown + " [" + text + "]");
        const auto type = Take(Types);
        if (type && *type >= 0) {
            types.fill(0);
            types[static_cast<std::size_t>(*type)] = 1;
        }
        return type.has_value();
    }
    // A save over whatever is there is logged as "overwrite".
    TSaveStatus Save(const TReactionList& reactions, TSaveMode mode) override {
        if (mode == TSaveMode::IfUnchanged && !Unchanged.empty() && !Take(Unchanged))
            return TSaveStatus::ChangedOnDisk;
        Log.push_back(mode == TSaveMode::IfUnchanged ? "save" : "overwrite");
        SavedSizes.push_back(reactions.size());
        return TSaveStatus::Saved;
    }
    void Repaint() override { Log.push_back("repaint"); }

    // Everything queued was used.
    bool Done() const {
        return Numbers.empty() && ChangeAll.empty() && Deletes.empty() && Repeats.empty() &&
               Entries.empty() && Types.empty() && Unchanged.empty() && ReloadOrOverwrite.empty() &&
               OnDisk.empty() && GenerateChoices.empty() && Unticked.empty();
    }

private:
    template <class T> T Take(std::deque<T>& queue) {
        if (queue.empty()) {
            ADD_FAILURE() << "nothing queued after " << (Log.empty() ? "" : Log.back());
            return T{};
        }
        T next = std::move(queue.front());
        queue.pop_front();
        return next;
    }
    // The same for a queue of optional values, copied into a value (gcc takes a moved optional of
    // a vector for uninitialized); false for nullopt.
    template <class T> bool TakeInto(std::deque<std::optional<T>>& queue, T& into) {
        if (queue.empty()) {
            ADD_FAILURE() << "nothing queued after " << (Log.empty() ? "" : Log.back());
            return false;
        }
        const bool given = queue.front().has_value();
        if (given)
            into = *queue.front();
        queue.pop_front();
        return given;
    }
};
