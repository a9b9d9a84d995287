#include "chem/spoken.h"

#include "chem/elements.h"
#include "chem/equation_text.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace {

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

void AddWord(std::string& words, std::string_view word) {
    if (!words.empty())
        words += ' ';
    words += word;
}

std::size_t DigitsAt(std::string_view text, std::size_t i) {
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - i;
}

// A charge at the end of a species: "+", "-", or "^" with an optional number and its sign.
std::optional<std::string> ChargeWords(std::string_view charge) {
    if (charge.empty())
        return std::string();
    if (charge.front() == '^')
        charge.remove_prefix(1);
    const std::size_t digits = DigitsAt(charge, 0);
    if (charge.size() != digits + 1 || (charge.back() != '+' && charge.back() != '-'))
        return std::nullopt;
    std::string words(charge.substr(0, digits));
    AddWord(words, charge.back() == '+' ? "plus" : "minus");
    return words;
}

std::optional<std::string> SpokenState(std::string_view state) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> States{
        {{"(aq)", "aqueous"}, {"(s)", "solid"}, {"(l)", "liquid"}, {"(g)", "gas"}}};
    std::string lower(state);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [written, word] : States)
        if (lower == written)
            return std::string(word);
    return std::nullopt;
}

// Adds the words of what follows a formula, an optional charge and an optional state; false when
// rest is not that.
bool AddChargeAndState(std::string& words, std::string_view rest) {
    const std::size_t stateAt = rest.find('(');
    const std::optional<std::string> charge = ChargeWords(rest.substr(0, stateAt));
    if (!charge)
        return false;
    if (!charge->empty())
        AddWord(words, *charge);
    if (stateAt != std::string_view::npos) {
        const std::optional<std::string> state = SpokenState(rest.substr(stateAt));
        if (!state)
            return false;
        AddWord(words, *state);
    }
    return true;
}

// The words of one species: an optional coefficient, the formula, an optional charge and an
// optional state; none when the text is not one.
std::optional<std::string> SpokenSpecies(std::string_view text) {
    std::string words;
    std::size_t i = DigitsAt(text, 0);
    if (i > 0)
        words = text.substr(0, i);
    bool element = false;
    int depth = 0;
    std::size_t groupAt = 0; // the first character of the last group opened
    while (i < text.size()) {
        const char c = text[i];
        if (IsUpper(c)) {
            const std::size_t length = i + 1 < text.size() && IsLower(text[i + 1]) ? 2 : 1;
            if (!IsKeyboardElement(text.substr(i, length)))
                return std::nullopt;
            AddWord(words, text.substr(i, length));
            element = true;
            i += length;
        } else if (IsDigit(c) && element) {
            const std::size_t length = DigitsAt(text, i);
            AddWord(words, text.substr(i, length));
            i += length;
        } else if (c == '(' && (i + 1 == text.size() || IsUpper(text[i + 1])) &&
                   !SpokenState(text.substr(i))) {
            AddWord(words, "open");
            ++depth;
            groupAt = ++i;
        } else if (c == ')' && depth > 0) {
            // "Cu(II)" names a charge in Roman numerals, not a group of iodine atoms.
            if (text.substr(groupAt, i - groupAt).find_first_not_of("IV") == std::string_view::npos)
                return std::nullopt;
            AddWord(words, "close");
            --depth;
            ++i;
        } else {
            break;
        }
    }
    // A group still open is an answer being built.
    if (!element || !AddChargeAndState(words, text.substr(i)))
        return std::nullopt;
    return words;
}

std::string SpokenWord(std::string_view word) {
    std::size_t end = word.size();
    while (end > 0 && std::string_view(".,:;!?").find(word[end - 1]) != std::string_view::npos)
        --end;
    const std::string_view body = word.substr(0, end);
    // A charge named on its own, as in "The charge of Ag is not 2+.", is said as a charge.
    std::optional<std::string> said = DigitsAt(body, 0) > 0 ? ChargeWords(body) : std::nullopt;
    if (!said)
        said = SpokenSpecies(body);
    return said ? *said + std::string(word.substr(end)) : std::string(word);
}

} // namespace

std::string Spoken(std::string_view text) {
    std::string spoken;
    std::size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            spoken += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string_view word = text.substr(i, end - i);
        if (word == "+" || word == "->") {
            // Set off from the species before it, so that "plus" is not heard as its charge.
            if (spoken.size() >= 2 && spoken.back() == ' ' &&
                !std::isspace(static_cast<unsigned char>(spoken[spoken.size() - 2])))
                spoken.insert(spoken.size() - 1, ",");
            spoken += word == "+" ? "plus" : "yields";
        } else if (word == NoReactionNotation) {
            spoken += NoReactionWords;
        } else {
            spoken += SpokenWord(word);
        }
        i = end;
    }
    return spoken;
}

std::string SpokenCharge(std::string_view charge) { return ChargeWords(charge).value_or(std::string()); }
