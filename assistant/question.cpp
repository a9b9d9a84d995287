#include "assistant/question.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trimmed(text)).empty()) {
        std::size_t end = 0;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

bool IsFormulaCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '(' || c == ')';
}

// "excess KOH(aq)": the words, then the formula with its state in parentheses.
std::optional<TQuestionReactant> ParseReactant(std::string_view text) {
    std::vector<std::string_view> words = Words(text);
    if (words.empty())
        return std::nullopt;
    TQuestionReactant reactant;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == "excess")
            reactant.Excess = true;
        else if (words[i] == "concentrated")
            reactant.Concentrated = true;
        else if (words[i] != "dilute")
            return std::nullopt;
    }
    std::string_view last = words.back();
    std::size_t open = last.rfind('(');
    if (open == std::string_view::npos || open == 0 || !last.ends_with(')'))
        return std::nullopt;
    std::string_view state = last.substr(open + 1, last.size() - open - 2);
    if (state != "aq" && state != "s" && state != "l" && state != "g")
        return std::nullopt;
    std::string_view formula = last.substr(0, open);
    if (!std::all_of(formula.begin(), formula.end(), IsFormulaCharacter))
        return std::nullopt;
    reactant.Formula = formula;
    reactant.State = state;
    return reactant;
}

} // namespace

std::optional<std::vector<TQuestionReactant>> ParseQuestion(std::string_view question) {
    std::size_t arrow = question.find("->");
    if (arrow == std::string_view::npos)
        return std::nullopt;
    std::string_view note = Trimmed(question.substr(arrow + 2));
    if (!note.empty() &&
        !(note.starts_with('(') && note.ends_with(')') && note.find_first_of("()", 1) == note.size() - 1))
        return std::nullopt;
    std::string_view reactants = Trimmed(question.substr(0, arrow));
    for (std::string_view condition : {", warmed", ", heated"})
        if (reactants.ends_with(condition))
            reactants.remove_suffix(condition.size());
    std::vector<TQuestionReactant> result;
    while (true) {
        std::size_t plus = reactants.find(" + ");
        std::optional<TQuestionReactant> reactant = ParseReactant(reactants.substr(0, plus));
        if (!reactant)
            return std::nullopt;
        result.push_back(*reactant);
        if (plus == std::string_view::npos)
            break;
        reactants.remove_prefix(plus + 3);
    }
    return result;
}
