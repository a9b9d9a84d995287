#include "tool/assistant_commands.h"

#include "assistant/balance.h"
#include "assistant/derivation_steps.h"
#include "assistant/question.h"
#include "assistant/suggest.h"
#include "chem/limits.h"
#include "chem/notation.h"
#include "library/file_access.h"
#include "library/reaction_file.h"
#include "library/text_encoding.h"
#include "library/text_format.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include <unistd.h>

namespace {

// "1 reaction", "2 reactions".
std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The equation with the formulas of the tables, so that CH3COOH and HC2H3O2 are one answer.
TSpeciesEquation WithTableFormulas(TSpeciesEquation equation) {
    for (std::vector<TSpecies>* side : {&equation.Reactants, &equation.Products})
        for (TSpecies& species : *side)
            species.Formula = TableFormula(species.Formula);
    return equation;
}

struct TCheckCounts {
    std::size_t Unbalanced = 0, Differing = 0, Unsuggested = 0, Repeated = 0;
};

// Prints what is wrong with a reaction, named by where it is. A stored "no reaction" has nothing
// to balance; it agrees with a suggestion of no reaction and with nothing else.
void CheckReaction(const TReaction& reaction, const std::string& name, TCheckCounts& counts) {
    const TEquationText text = EquationText(reaction);
    TSpeciesEquation stored = SpeciesEquation(text);
    const std::string storedNotation = text.NoReaction ? EquationNotation(text) : Notation(stored);
    if (TBalance balance = Balance(stored); !text.NoReaction && !balance.Sound()) {
        ++counts.Unbalanced;
        std::cout << name << ": cannot be balanced: " << balance.Reason << "\n";
    }
    TDerivation derivation = Derive(reaction.QuestionText());
    if (derivation.Verdict == TVerdict::Declined) {
        ++counts.Unsuggested;
    } else if (derivation.Verdict == TVerdict::NoReaction) {
        if (!text.NoReaction) {
            ++counts.Differing;
            std::cout << name << ": the assistant expects no reaction\n  stored:    " << storedNotation
                      << "\n";
        }
    } else if (text.NoReaction ||
               !SameSpecies(WithTableFormulas(derivation.Net), WithTableFormulas(stored))) {
        ++counts.Differing;
        std::cout << name << ": the suggested answer differs\n  stored:    " << storedNotation
                  << "\n  suggested: " << Notation(derivation.Net) << "\n";
    }
}

// Checks each reaction in the order the editor lists them, all types shown, each named by its row
// there, its place in the file (placeOf) and its question; those of other type codes come last.
// True when every reaction can be balanced.
bool CheckReactions(const TReactionList& reactions, const auto& placeOf) {
    TTypeSelection all;
    all.fill(1);
    std::vector<std::size_t> order = ListedOrder(reactions, all);
    std::size_t listed = order.size();
    std::vector<bool> isListed(reactions.size());
    for (std::size_t i : order)
        isListed[i] = true;
    for (std::size_t i = 0; i < reactions.size(); ++i)
        if (!isListed[i])
            order.push_back(i);
    TCheckCounts counts;
    // The first reaction with each question, as QuestionKey compares them, by where it is.
    std::map<std::string, std::string> firstWith;
    for (std::size_t row = 0; row < order.size(); ++row) {
        const TReaction& reaction = *reactions[order[row]];
        std::string where = (row < listed ? "row " + std::to_string(row + 1) : std::string("not listed")) +
                            " (" + placeOf(order[row]) + ")";
        std::string name = where + " " + Quoted(TextAsUtf8(reaction.QuestionText()));
        CheckReaction(reaction, name, counts);
        if (auto [first, added] = firstWith.try_emplace(QuestionKey(reaction.QuestionText()), where);
            !added) {
            ++counts.Repeated;
            std::cout << name << ": the same question as " << first->second << "\n";
        }
    }
    std::cout << Counted(reactions.size(), "reaction", "reactions") << ": " << counts.Unbalanced
              << " cannot be balanced, " << counts.Differing << " differ from a suggestion, "
              << counts.Unsuggested << " have no suggestion"
              << (counts.Repeated == 0 ? "" : ", " + std::to_string(counts.Repeated) + " repeat a question")
              << "\n";
    return counts.Unbalanced == 0;
}

int Fail(const std::string& reason) {
    std::cerr << "kemtutor-rxn: " << reason << "\n";
    return 1;
}

int CheckText(int fd, const std::string& path) {
    std::string text;
    if (!ReadRest(fd, text))
        return Fail("cannot read " + path + ": " + std::strerror(errno));
    TImportedLibrary library = ImportLibraryText(text, path);
    for (const std::string& fault : library.Faults)
        std::cerr << fault << "\n";
    // A damaged library file comes here too; its lines' faults alone would not say why.
    if (text.find('\0') != std::string::npos)
        std::cerr << "kemtutor-rxn: " << path << " is read as text: its " << text.size()
                  << " bytes are not a library file's count and just the records it counts\n";
    bool sound = CheckReactions(library.Reactions,
                                [&](std::size_t i) { return path + ":" + std::to_string(library.Lines[i]); });
    return sound && library.Faults.empty() ? 0 : 1;
}

int CheckRecords(int fd, const std::string& path) {
    TReactionList list;
    TReadOutcome outcome = ReadReactionFile(fd, list);
    bool sound = CheckReactions(list, [](std::size_t i) { return "record " + std::to_string(i + 1); });
    if (outcome.Status == TReadStatus::Damaged)
        return Fail(path + " is damaged (" + outcome.Reason + "); " + std::to_string(outcome.RecordsRead) +
                    " records read");
    return sound ? 0 : 1;
}

// A file is read as records only where its size agrees with its count: NUL bytes alone do not
// make a library file, since a text may hold them too.
int Check(const std::string& path) {
    std::string reason;
    int fd = OpenRegularFile(path, reason);
    if (fd < 0)
        return Fail("cannot open " + path + ": " + reason);
    int exit = HoldsJustItsRecords(fd) ? CheckRecords(fd, path) : CheckText(fd, path);
    ::close(fd);
    return exit;
}

int CannotSuggest(const std::string& reason) {
    std::cerr << CannotSuggestMessage << "\n";
    return Fail(reason);
}

int SuggestAnswer(std::string_view question) {
    // No library holds a longer question, and the reader's time on a huge one is not bounded by
    // its length alone.
    if (question.size() >= QuestionSize)
        return CannotSuggest("the question is " + std::to_string(question.size()) +
                             " bytes long, more than the " + std::to_string(QuestionSize - 1) +
                             " a library's question holds");
    TDerivation derivation = Derive(question);
    switch (derivation.Verdict) {
    case TVerdict::Reaction:
        std::cout << Notation(derivation.Net) << "\n";
        return 0;
    case TVerdict::NoReaction:
        std::cout << "no reaction\n";
        return NoReactionExit;
    case TVerdict::Declined:
        break;
    }
    return CannotSuggest(derivation.Reason);
}

// What keeps an equation out of the library's notation, whatever its balance: too many species
// a side, a formula too long, a count of 10 or more. Empty when none does.
std::string NotationLimit(std::string_view equation) {
    int side = 0;
    int counts[2] = {0, 0};
    while (!equation.empty()) {
        std::size_t space = equation.find(' ');
        std::string_view token = equation.substr(0, space);
        equation.remove_prefix(space == std::string_view::npos ? equation.size() : space + 1);
        if (token == "->")
            side = 1;
        if (token.empty() || token == "+" || token == "->" || token.starts_with('{'))
            continue;
        if (++counts[side] > SlotsPerSide)
            return "it has more than " + std::to_string(SlotsPerSide) +
                   (side == 0 ? " reactants" : " products");
        std::string_view formula =
            token.substr(0, std::min(token.find('^'), token.find_last_not_of("+-") + 1));
        for (std::size_t i = 0; i < formula.size(); ++i) {
            std::size_t end = i;
            while (end < formula.size() && std::isdigit(static_cast<unsigned char>(formula[end])))
                ++end;
            if (end - i >= 2 && i > 0 && formula[i] != '0')
                return "the formula " + Quoted(formula) + " has a count of more than 9";
            i = std::max(i, end);
        }
        if (formula.size() > MaxFormulaText)
            return "the formula " + Quoted(formula) + " is longer than " + std::to_string(MaxFormulaText) +
                   " characters";
    }
    return {};
}

// The equation without the coefficients before its species ("3 OH-"), as balance prints them.
std::string WithoutCoefficients(std::string_view equation) {
    std::vector<std::string_view> tokens;
    while (!equation.empty()) {
        std::size_t space = equation.find(' ');
        tokens.push_back(equation.substr(0, space));
        equation.remove_prefix(space == std::string_view::npos ? equation.size() : space + 1);
    }
    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        bool isNumber =
            !tokens[i].empty() && tokens[i].find_first_not_of("0123456789") == std::string_view::npos;
        bool beforeSpecies =
            i + 1 < tokens.size() && !tokens[i + 1].empty() && tokens[i + 1] != "+" && tokens[i + 1] != "->";
        if (!(isNumber && beforeSpecies))
            text += (text.empty() ? "" : " ") + std::string(tokens[i]);
    }
    return text;
}

// What the notation cannot hold is told as such, never as an equation that does not balance.
// Coefficients given are read past: the balance finds its own.
int BalanceEquation(std::string_view written) {
    const std::string equation = WithoutCoefficients(written);
    TReaction reaction;
    std::string fault = NotationLimit(equation);
    if (fault.empty())
        fault = ParseEquation(equation, reaction);
    if (!fault.empty()) {
        std::cerr << "This equation cannot be written in Kem Tutor's notation: " << fault << ".\n";
        return 1;
    }
    const TEquationText text = EquationText(reaction);
    // Where nothing reacts there is nothing to balance: it reads back as it is.
    if (text.NoReaction) {
        std::cout << EquationNotation(text) << "\n";
        return 0;
    }
    TSpeciesEquation species = SpeciesEquation(text);
    TBalance balance = Balance(species);
    if (!balance.Sound()) {
        std::cerr << "This equation cannot be balanced: " << balance.Reason << ".\n";
        return 1;
    }
    std::cout << Notation(species, balance.Coefficients) << "\n";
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
