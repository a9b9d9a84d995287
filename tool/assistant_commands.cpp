#include "tool/assistant_commands.h"

#include "assistant/balance.h"
#include "assistant/suggest.h"
#include "library/file_access.h"
#include "library/reaction_file.h"
#include "library/text_format.h"

#include <iostream>
#include <string>

namespace {

// Prints what is wrong with each reaction; true when every reaction can be balanced.
bool CheckReaction(const TReaction& reaction, const std::string& place) {
    TSpeciesEquation stored = SpeciesEquation(EquationText(reaction));
    TBalance balance = Balance(stored);
    if (!balance.Sound())
        std::cout << place << ": cannot be balanced: " << balance.Reason << "\n";
    if (std::optional<TSuggestion> suggestion = Suggest(reaction.QuestionText());
        suggestion && !SameSpecies(suggestion->Net, stored))
        std::cout << place << ": the suggested answer differs\n  stored:    " << Notation(stored)
                  << "\n  suggested: " << Notation(suggestion->Net) << "\n";
    return balance.Sound();
}

int Check(const std::string& path) {
    std::string content;
    if (std::string reason; !ReadWholeFile(path, content, reason)) {
        std::cerr << "kemtutor-rxn: " << reason << "\n";
        return 1;
    }
    bool sound = true;
    // A binary library always holds NUL bytes, in its count and after its texts; a text never does.
    if (content.find('\0') == std::string::npos) {
        TImportedLibrary library = ImportLibraryText(content, path);
        for (const std::string& fault : library.Faults)
            std::cerr << fault << "\n";
        for (std::size_t i = 0; i < library.Reactions.size(); ++i)
            sound =
                CheckReaction(*library.Reactions[i], path + ":" + std::to_string(library.Lines[i])) && sound;
        return sound && library.Faults.empty() ? 0 : 1;
    }
    TReactionList list;
    TReadOutcome outcome = ReadReactionFile(path, list);
    if (outcome.Status == TReadStatus::CannotOpen) {
        std::cerr << "kemtutor-rxn: cannot open " << path << ": " << outcome.Reason << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        sound = CheckReaction(*list[i], path + ": record " + std::to_string(i + 1)) && sound;
    if (outcome.Status == TReadStatus::Damaged) {
        std::cerr << "kemtutor-rxn: " << path << " is damaged (" << outcome.Reason << "); "
                  << outcome.RecordsRead << " records read\n";
        return 1;
    }
    return sound ? 0 : 1;
}

int SuggestAnswer(std::string_view question) {
    std::optional<TSuggestion> suggestion = Suggest(question);
    if (!suggestion) {
        std::cerr << CannotSuggestMessage << "\n";
        return 1;
    }
    std::cout << Notation(suggestion->Net) << "\n";
    return 0;
}

int BalanceEquation(std::string_view equation) {
    TReaction reaction;
    std::string reason = ParseEquation(equation, reaction);
    TBalance balance;
    if (reason.empty()) {
        balance = Balance(SpeciesEquation(EquationText(reaction)));
        reason = balance.Reason;
    }
    if (!reason.empty()) {
        std::cerr << "This equation cannot be balanced: " << reason << ".\n";
        return 1;
    }
    std::cout << Notation(SpeciesEquation(EquationText(reaction)), balance.Coefficients) << "\n";
    if (balance.Reactions > 1)
        std::cout << "It joins " << balance.Reactions
                  << " independent reactions: other proportions of them balance too.\n";
    return 0;
}

} // namespace

std::optional<int> RunAssistantCommand(int argc, char** argv) {
    if (argc != 3)
        return std::nullopt;
    std::string_view command = argv[1];
    if (command == "check")
        return Check(argv[2]);
    if (command == "suggest")
        return SuggestAnswer(argv[2]);
    if (command == "balance")
        return BalanceEquation(argv[2]);
    return std::nullopt;
}
