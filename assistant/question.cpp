#include "assistant/question.h"

#include "library/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Split at any of the separators, each piece trimmed, empty pieces dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t end = text.find_first_of(separators);
        if (std::string_view piece = Trimmed(text.substr(0, end)); !piece.empty())
            pieces.push_back(piece);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return pieces;
}

// The arrow that ends the reactants: the first of "-->", "->", "=>" or "=", and its length.
std::pair<std::size_t, std::size_t> Arrow(std::string_view text) {
    std::pair<std::size_t, std::size_t> best{std::string_view::npos, 0};
    for (std::string_view arrow : {"-->", "->", "=>", "="}) {
        std::size_t at = text.find(arrow);
        if (at < best.first ||
            (at == best.first && at != std::string_view::npos && arrow.size() > best.second))
            best = {at, arrow.size()};
    }
    return best;
}

bool IsHeatWord(std::string_view lower) {
    return lower == "heated" || lower == "warmed" || lower == "hot" || lower == "warm" || lower == "heat";
}

// A word of conditions, before a reactant or in its state; false when it is none.
bool ApplyWord(std::string_view word, TQuestionReactant& reactant, TQuestion& question) {
    std::string lower = Lower(word);
    if (lower == "excess" || lower == "limiting") {
        TAmount amount = lower == "excess" ? TAmount::Excess : TAmount::Limiting;
        if (reactant.Amount != TAmount::Unstated && reactant.Amount != amount)
            return false;
        reactant.Amount = amount;
    } else if (lower == "concentrated" || lower == "conc" || lower == "conc.") {
        reactant.Concentrated = true;
    } else if (IsHeatWord(lower)) {
        question.Heated = true;
    } else if (lower != "dilute") {
        return false;
    }
    return true;
}

bool IsFormula(std::string_view formula) {
    return !formula.empty() && (std::isupper(static_cast<unsigned char>(formula[0])) || formula[0] == '(') &&
           std::all_of(formula.begin(), formula.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '(' || c == ')';
           });
}

bool IsState(std::string_view lower) { return lower == "aq" || lower == "s" || lower == "l" || lower == "g"; }

// The state group of a reactant: the last "(...)" whose first item is a state.
std::optional<std::pair<std::size_t, std::size_t>> StateGroup(std::string_view text) {
    for (std::size_t open = text.rfind('('); open != std::string_view::npos;
         open = open == 0 ? std::string_view::npos : text.rfind('(', open - 1)) {
        std::size_t close = text.find(')', open);
        if (close == std::string_view::npos)
            continue;
        std::vector<std::string_view> items = Split(text.substr(open + 1, close - open - 1), ",");
        if (!items.empty() && IsState(Lower(items[0])))
            return std::pair{open, close};
    }
    return std::nullopt;
}

// A coefficient of 0 leaves its reactant out, and one this large is no amount a question means:
// read as a reactant, either would have the answer take what is not there.
constexpr unsigned long long MaxCoefficient = 99;

std::string CoefficientFault(std::string_view coefficient, std::string_view formula) {
    if (coefficient.empty())
        return {};
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(coefficient.data(), coefficient.data() + coefficient.size(), value);
    std::string what = "the coefficient " + Quoted(coefficient) + " of " + Quoted(formula);
    if (error == std::errc() && value == 0)
        return what + " is 0: none of it is there to react";
    if (error != std::errc() || value > MaxCoefficient)
        return what + " is more than " + std::to_string(MaxCoefficient) + ": too large to be meant";
    return {};
}

bool IsDigits(std::string_view word) {
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "excess KOH(aq)", "2HCl (AQ, dilute)", "NaOH(aq), warmed".
std::optional<TQuestionReactant> ParseReactant(std::string_view text, TQuestion& question,
                                               std::string& fault) {
    std::optional<std::pair<std::size_t, std::size_t>> group = StateGroup(text);
    if (!group)
        return std::nullopt;
    auto [open, close] = *group;
    TQuestionReactant reactant;
    std::vector<std::string_view> words = Split(text.substr(0, open), " \t");
    if (words.empty())
        return std::nullopt;
    std::string_view formula = words.back();
    words.pop_back();
    // "an excess of", and a coefficient standing apart or joined to the formula.
    std::erase_if(words, [](std::string_view w) { return Lower(w) == "an" || Lower(w) == "of"; });
    std::string_view coefficient;
    if (!words.empty() && IsDigits(words.back())) {
        coefficient = words.back();
        words.pop_back();
    } else {
        coefficient = formula.substr(0, formula.find_first_not_of("0123456789"));
        formula.remove_prefix(coefficient.size());
    }
    if (!IsFormula(formula))
        return std::nullopt;
    if (fault = CoefficientFault(coefficient, formula); !fault.empty())
        return std::nullopt;
    if (!coefficient.empty())
        reactant.Coefficient = static_cast<unsigned>(std::stoul(std::string(coefficient)));
    reactant.Formula = formula;
    std::vector<std::string_view> state = Split(text.substr(open + 1, close - open - 1), ",");
    reactant.State = Lower(state[0]);
    state.erase(state.begin());
    words.insert(words.end(), state.begin(), state.end());
    for (std::string_view word : words)
        if (!ApplyWord(word, reactant, question))
            return std::nullopt;
    for (std::string_view word : Split(text.substr(close + 1), ", \t"))
        if (!IsHeatWord(Lower(word)))
            return std::nullopt;
        else
            question.Heated = true;
    return reactant;
}

TQuestionReactant* ReactantNamed(std::string_view word, TQuestion& question) {
    if (std::optional<std::pair<std::size_t, std::size_t>> group = StateGroup(word))
        word = Trimmed(word.substr(0, group->first));
    for (TQuestionReactant& reactant : question.Reactants)
        if (reactant.Formula == word)
            return &reactant;
    return nullptr;
}

bool SetAmount(std::string_view formula, TAmount amount, TQuestion& question) {
    TQuestionReactant* reactant = ReactantNamed(formula, question);
    if (!reactant || (reactant->Amount != TAmount::Unstated && reactant->Amount != amount))
        return false;
    reactant->Amount = amount;
    return true;
}

// "a white precipitate forms", "pale yellow precipitate": the colour said, or nothing where the
// clause is not of that form.
std::optional<std::string> PrecipitateColour(std::vector<std::string> lower) {
    if (!lower.empty() && (lower.front() == "a" || lower.front() == "an"))
        lower.erase(lower.begin());
    auto at = std::find(lower.begin(), lower.end(), "precipitate");
    if (at == lower.begin() || at == lower.end())
        return std::nullopt;
    const std::vector<std::string> after(at + 1, lower.end());
    if (!after.empty() && after != std::vector<std::string>{"forms"} &&
        after != std::vector<std::string>{"is", "formed"} && after != std::vector<std::string>{"appears"})
        return std::nullopt;
    std::string colour;
    for (auto word = lower.begin(); word != at; ++word)
        colour += (colour.empty() ? "" : " ") + *word;
    return colour;
}

bool IsEqualAmounts(const std::vector<std::string>& lower) {
    using TWords = std::vector<std::string>;
    static const TWords clauses[] = {
        {"equal", "moles"},
        {"equal", "amounts"},
        {"equimolar"},
        {"equimolar", "amounts"},
        {"in", "equal", "moles"},
        {"in", "equal", "amounts"},
        {"equal", "molar", "amounts"},
        {"1:1"},
        {"1:1", "mole", "ratio"},
    };
    return std::find(std::begin(clauses), std::end(clauses), lower) != std::end(clauses);
}

// A clause giving the precipitate's colour: whether it agrees with any given before; nothing
// where the clause gives none.
std::optional<bool> ApplyColour(const std::vector<std::string>& lower, TQuestion& question) {
    std::optional<std::string> colour = PrecipitateColour(lower);
    if (!colour)
        return std::nullopt;
    if (!question.PrecipitateColour.empty() && question.PrecipitateColour != *colour)
        return false;
    question.PrecipitateColour = *colour;
    return true;
}

// One clause of a note: a condition, an amount of a named reactant, or a name of one.
bool ApplyClause(std::string_view clause, TQuestion& question) {
    std::vector<std::string_view> words = Split(clause, " \t");
    std::vector<std::string> lower;
    lower.reserve(words.size());
    for (std::string_view w : words)
        lower.push_back(Lower(w));
    auto starts = [&](std::initializer_list<std::string_view> prefix) {
        return lower.size() == prefix.size() + 1 && std::equal(prefix.begin(), prefix.end(), lower.begin());
    };
    auto ends = [&](std::initializer_list<std::string_view> suffix) {
        return lower.size() == suffix.size() + 1 &&
               std::equal(suffix.begin(), suffix.end(), lower.begin() + 1);
    };
    if (std::optional<bool> applied = ApplyColour(lower, question))
        return *applied;
    if (lower.size() == 1 && IsHeatWord(lower[0])) {
        question.Heated = true;
        return true;
    }
    if (IsEqualAmounts(lower)) {
        question.EqualAmounts = true;
        return true;
    }
    // "?" asks what forms: the question itself.
    if (lower == std::vector<std::string>{"dilute"} ||
        lower == std::vector<std::string>{"dilute", "solutions"} || lower == std::vector<std::string>{"?"})
        return true;
    if (starts({"excess"}) || starts({"excess", "of"}) || starts({"an", "excess", "of"}))
        return SetAmount(words.back(), TAmount::Excess, question);
    if (ends({"in", "excess"}) || ends({"is", "in", "excess"}))
        return SetAmount(words.front(), TAmount::Excess, question);
    if (starts({"one", "drop", "of"}) || starts({"a", "drop", "of"}) || starts({"a", "few", "drops", "of"}) ||
        starts({"a", "little"}) || starts({"limiting"}) || starts({"limited"}))
        return SetAmount(words.back(), TAmount::Limiting, question);
    if (ends({"limiting"}) || ends({"is", "limiting"}))
        return SetAmount(words.front(), TAmount::Limiting, question);
    if (words.size() >= 3 && (lower[1] == "is" || lower[1] == "=") && ReactantNamed(words[0], question)) {
        std::string name;
        for (std::size_t i = 2; i < lower.size(); ++i)
            name += (i > 2 ? " " : "") + lower[i];
        question.Names.push_back({ReactantNamed(words[0], question)->Formula, name});
        return true;
    }
    return false;
}

// The note's groups in parentheses, with nothing between them, each ended by ";"; a group may
// hold "NaOH(aq)". A note without parentheses as it stands; nothing when it is neither.
std::optional<std::string> Ungrouped(std::string_view note) {
    if (note.find_first_of("()") == std::string_view::npos)
        return std::string(note);
    std::string text;
    int depth = 0;
    for (char c : note) {
        if (depth == 0 && c != '(' && !IsSpace(c))
            return std::nullopt;
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0)
            return std::nullopt;
        text += depth == 0 && c == ')' ? ';' : depth == 1 && c == '(' ? ' ' : c;
    }
    if (depth != 0)
        return std::nullopt;
    return text;
}

// The note after the arrow: clauses bare or in parentheses, apart by commas, semicolons or "and".
bool ApplyNote(std::string_view note, TQuestion& question) {
    std::optional<std::string> text = Ungrouped(note);
    if (!text)
        return false;
    std::string clauses;
    for (std::string_view word : Split(*text, " \t"))
        clauses += Lower(word) == "and" ? std::string(";") : std::string(word) + " ";
    for (std::string_view clause : Split(clauses, ",;"))
        if (!ApplyClause(clause, question))
            return false;
    return true;
}

// A note in parentheses after the last reactant, before the arrow: "Na2CO3(aq) + HCl(aq) (equal
// moles) ->". Taken off the reactant and returned; empty where there is none.
std::string_view NoteBeforeArrow(std::string_view& last) {
    std::optional<std::pair<std::size_t, std::size_t>> group = StateGroup(last);
    if (!group)
        return {};
    std::string_view rest = Trimmed(last.substr(group->second + 1));
    if (!rest.starts_with('('))
        return {};
    last = last.substr(0, group->second + 1);
    return rest;
}

std::optional<TQuestion> Read(std::string_view written, std::string& fault) {
    std::string text = PlainQuestion(written);
    auto [arrow, length] = Arrow(text);
    if (arrow == std::string::npos)
        return std::nullopt;
    TQuestion question;
    std::string_view reactants = std::string_view(text).substr(0, arrow);
    // Split at the "+" signs outside parentheses.
    std::vector<std::string_view> pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= reactants.size(); ++i) {
        if (i == reactants.size() || (reactants[i] == '+' && depth == 0)) {
            pieces.push_back(reactants.substr(start, i - start));
            start = i + 1;
        } else if (reactants[i] == '(') {
            ++depth;
        } else if (reactants[i] == ')') {
            --depth;
        }
    }
    const std::string_view before = NoteBeforeArrow(pieces.back());
    for (std::string_view piece : pieces) {
        std::optional<TQuestionReactant> reactant = ParseReactant(piece, question, fault);
        if (!reactant)
            return std::nullopt;
        question.Reactants.push_back(*reactant);
    }
    if (!before.empty() && !ApplyNote(before, question))
        return std::nullopt;
    if (std::string_view note = Trimmed(std::string_view(text).substr(arrow + length));
        !note.empty() && !ApplyNote(note, question))
        return std::nullopt;
    // Equal amounts and a coefficient other than 1 say two things.
    if (question.EqualAmounts && std::any_of(question.Reactants.begin(), question.Reactants.end(),
                                             [](const TQuestionReactant& r) { return r.Coefficient > 1; }))
        return std::nullopt;
    return question;
}

} // namespace

std::string PlainQuestion(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view rest = text.substr(i);
        // U+2080 to U+2089: E2 82 80 to E2 82 89, the last byte compared as unsigned.
        const auto last = rest.size() >= 3 ? static_cast<unsigned char>(rest[2]) : 0u;
        if (rest.starts_with("\xE2\x82") && last >= 0x80 && last <= 0x89) {
            plain += static_cast<char>('0' + (last - 0x80));
            i += 2;
        } else if (rest.starts_with("\xE2\x86\x92") || rest.starts_with("\xE2\x9F\xB6")) {
            plain += "->";
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::optional<TQuestion> ParseQuestion(std::string_view question) {
    std::string fault;
    return Read(question, fault);
}

std::string QuestionFault(std::string_view question) {
    std::string fault;
    Read(question, fault);
    return fault;
}
