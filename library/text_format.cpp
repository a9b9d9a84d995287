#include "library/text_format.h"

#include "chem/elements.h"
#include "chem/notation.h"
#include "library/text_encoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr std::string_view TypeWords[ReactionTypeCount] = {"precipitation", "acid-base", "redox",
                                                           "complex-ion", "miscellaneous"};
// The charges of the keyboard's charge keys; a literal species takes any 32-bit charge.
constexpr std::int64_t MaxChargeMagnitude = 5;
constexpr std::int64_t MaxLiteralChargeMagnitude = std::int64_t{1} << 31;
// Bytes escaped inside a literal formula besides the usual: the equation's separator and braces.
constexpr std::string_view LiteralEscapes = " {}";

// A whole field as an int32 decimal.
bool ParseInt32(std::string_view text, std::int32_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A type word in any case, its parts joined by "-", "_", a space or nothing ("Acid-Base",
// "acid base", "ComplexIon"); a field with spaces around it is not a word.
std::string TypeKey(std::string_view word) {
    std::string key;
    if (word.starts_with(' ') || word.ends_with(' '))
        return key;
    for (char c : word)
        if (c != '-' && c != '_' && c != ' ')
            key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

std::string ParseType(std::string_view field, std::int32_t& type) {
    std::string key = TypeKey(field);
    for (int code = 0; code < ReactionTypeCount; ++code)
        if (!key.empty() && key == TypeKey(TypeWords[code])) {
            type = code;
            return {};
        }
    if (ParseInt32(field, type))
        return {};
    return "type " + Quoted(field) +
           " is none of precipitation, acid-base, redox, complex-ion or miscellaneous";
}

std::string ParseQuestion(std::string_view field, std::string& question) {
    if (!IsValidUtf8(field))
        return "question is not valid UTF-8";
    if (std::string fault; !Unescape(field, question, fault))
        return "question: " + fault;
    if (question.find('\0') != std::string_view::npos)
        return "question holds a NUL byte";
    if (question.size() > QuestionSize - 1)
        return "question is " + std::to_string(question.size()) + " bytes long, more than " +
               std::to_string(QuestionSize - 1);
    return {};
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// The count digits the keyboard has keys for.
bool IsDigitKey(char c) { return c >= '2' && c <= '9'; }

// What a formula ended with so far.
enum class TLast { Start, Element, Digit, Open, Close };

// The symbol at the start of rest, which starts with a capital: with its small letter if one follows.
std::string_view ElementAt(std::string_view rest) {
    return rest.substr(0, rest.size() > 1 && IsLower(rest[1]) ? 2 : 1);
}

// Why c cannot follow last: "(" takes an element and ")" a count digit.
std::string FollowerFault(TLast last, char c) {
    if (last == TLast::Open && !IsUpper(c))
        return "\"(\" must be followed by an element";
    if (last == TLast::Close && !IsDigitKey(c))
        return "\")\" must be followed by a count digit";
    return {};
}

// A count digit or a parenthesis c after last, inGroup while a "(" waits for its ")".
std::string ReadMark(char c, TLast& last, bool& inGroup) {
    if (IsDigitKey(c)) {
        if (last == TLast::Start)
            return "starts with a digit";
        last = TLast::Digit;
    } else if (c == '0' || c == '1') {
        return "count digits are 2 to 9";
    } else if (c == '(') {
        if (inGroup)
            return "parentheses cannot be nested";
        inGroup = true;
        last = TLast::Open;
    } else if (c == ')') {
        if (!inGroup)
            return "\")\" without \"(\"";
        inGroup = false;
        last = TLast::Close;
    } else {
        return Quoted(std::string_view(&c, 1)) + " is not allowed";
    }
    return {};
}

// The formula rules of the element keyboard: element symbols, count digits 2 to 9 after an
// element, a digit or a ")", and groups in parentheses, never nested, each followed by its count.
std::string CheckFormula(std::string_view formula) {
    if (formula.empty())
        return "a species has no formula";
    std::string what = "formula " + Quoted(formula) + ": ";
    if (formula.size() > MaxFormulaText)
        return what + "longer than " + std::to_string(MaxFormulaText) + " characters";
    TLast last = TLast::Start;
    bool inGroup = false;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (std::string fault = FollowerFault(last, c); !fault.empty())
            return what + fault;
        if (IsUpper(c)) {
            const std::string_view element = ElementAt(formula.substr(i));
            if (!IsKeyboardElement(element))
                return what + Quoted(element) + " is not an element of the keyboard";
            i += element.size() - 1;
            last = TLast::Element;
        } else if (std::string fault = ReadMark(c, last, inGroup); !fault.empty()) {
            return what + fault;
        }
    }
    if (last == TLast::Open || inGroup)
        return what + "\"(\" is not closed";
    if (last == TLast::Close)
        return what + "\")\" must be followed by a count digit";
    return {};
}

// The charge written after a formula: none, "+" or "-" for +-1, or "^" with a magnitude and a sign.
std::string ParseCharge(std::string_view species, std::string_view suffix, std::int64_t maxMagnitude,
                        std::int32_t& charge) {
    std::string what = "species " + Quoted(species) + ": ";
    charge = suffix == "+" || suffix == "^+" ? 1 : suffix == "-" || suffix == "^-" ? -1 : 0;
    if (suffix.empty() || charge != 0)
        return {};
    if (suffix[0] != '^')
        return what + "a charge is \"+\", \"-\" or \"^\" with a magnitude and a sign";
    char sign = suffix.back();
    if (suffix.size() < 2 || (sign != '+' && sign != '-'))
        return what + "the charge after \"^\" has no sign";
    std::string_view digits = suffix.substr(1, suffix.size() - 2);
    std::int64_t most = sign == '+' ? std::min<std::int64_t>(maxMagnitude, INT32_MAX) : maxMagnitude;
    std::int64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || magnitude < 1 ||
        magnitude > most)
        return what + "the charge after \"^\" must be a magnitude from 1 to " + std::to_string(most) +
               " and a sign";
    charge = static_cast<std::int32_t>(sign == '+' ? magnitude : -magnitude);
    return {};
}

// "Fe3+" is Fe^3+ to a teacher and three Fe atoms to the notation: refused with both readings.
std::string AmbiguousSign(std::string_view species, std::string_view formula, char sign) {
    static constexpr std::string_view Counts[] = {"two", "three", "four",  "five",
                                                  "six", "seven", "eight", "nine"};
    static constexpr std::string_view Numerals[] = {"II", "III", "IV", "V"};
    std::string_view symbol = formula.substr(0, formula.size() - 1);
    const int count = formula.back() - '0';
    std::string atoms = std::string(formula) + "^" + sign + " if you mean " + std::string(Counts[count - 2]) +
                        " " + std::string(symbol) + " atoms";
    std::string what = "species " + Quoted(species) + " is ambiguous: write ";
    if (count > MaxChargeMagnitude)
        return what + atoms;
    std::string ion = std::string(symbol) + "^" + formula.back() + sign + " for ";
    std::string_view name = ElementName(symbol);
    if (sign == '+' && !name.empty())
        ion += std::string(name) + "(" + std::string(Numerals[count - 2]) + ")";
    else
        ion += "a charge of " + std::string(1, formula.back()) + sign;
    return what + ion + ", or " + atoms;
}

// A formula in braces is taken as it stands, with backslash escapes, and may carry any charge: so
// every record, even one the keyboard could not have entered, has a text.
std::string ParseLiteralSpecies(std::string_view text, std::string& formula, std::int32_t& charge) {
    std::size_t close = text.find('}');
    if (close == std::string_view::npos)
        return "species " + Quoted(text) + ": \"{\" is not closed";
    std::string what = "formula " + Quoted(text.substr(0, close + 1)) + ": ";
    if (std::string fault; !Unescape(text.substr(1, close - 1), formula, fault))
        return what + fault;
    if (formula.empty())
        return "a species has no formula";
    if (formula.size() > MaxFormulaText)
        return what + "longer than " + std::to_string(MaxFormulaText) + " bytes";
    if (formula.find('\0') != std::string::npos)
        return what + "holds a NUL byte";
    return ParseCharge(text, text.substr(close + 1), MaxLiteralChargeMagnitude, charge);
}

// A species of the keyboard's notation.
std::string ParseKeyboardSpecies(std::string_view text, std::string& formula, std::int32_t& charge) {
    for (std::string_view state : {"(s)", "(l)", "(g)", "(aq)"})
        if (text.find(state) != std::string_view::npos)
            return "species " + Quoted(text) + ": states are not written in the equation";
    std::size_t caret = text.find('^');
    std::size_t end = caret != std::string_view::npos              ? caret
                      : text.ends_with('+') || text.ends_with('-') ? text.size() - 1
                                                                   : text.size();
    if (std::string fault = ParseCharge(text, text.substr(end), MaxChargeMagnitude, charge); !fault.empty())
        return fault;
    formula = text.substr(0, end);
    if (caret == std::string_view::npos && end < text.size() && IsLoneElementWithCount(formula))
        return AmbiguousSign(text, formula, text.back());
    return CheckFormula(formula);
}

// A species: its formula, then its charge.
std::string ParseSpecies(std::string_view text, TSubstance& substance) {
    std::string formula;
    std::int32_t charge = 0;
    if (std::string fault = text.starts_with('{') ? ParseLiteralSpecies(text, formula, charge)
                                                  : ParseKeyboardSpecies(text, formula, charge);
        !fault.empty())
        return fault;
    std::memcpy(substance.Formula, formula.data(), formula.size());
    substance.Charge = charge;
    return {};
}

// Subscript digits as digits, superscript digits and signs as a charge after "^", and the arrows
// → and ⟶ as "->", as a teacher may paste them ("SO₄²⁻", "Ag⁺ →"). A formula in braces is taken as
// it stands, so that an exported one imports back to the same bytes.
std::string PlainEquation(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> Forms[] = {
        {"→", "->"}, {"⟶", "->"}, {"⁺", "+"}, {"⁻", "-"}, {"⁰", "0"}, {"¹", "1"}, {"²", "2"}, {"³", "3"},
        {"⁴", "4"},  {"⁵", "5"},  {"⁶", "6"}, {"⁷", "7"}, {"⁸", "8"}, {"⁹", "9"}, {"₀", "0"}, {"₁", "1"},
        {"₂", "2"},  {"₃", "3"},  {"₄", "4"}, {"₅", "5"}, {"₆", "6"}, {"₇", "7"}, {"₈", "8"}, {"₉", "9"}};
    constexpr std::size_t FirstSuperscript = 2, FirstSubscript = 14;
    std::string plain;
    bool inCharge = false;
    while (!text.empty()) {
        if (text.front() == '{') {
            const std::size_t close = std::min(text.find('}'), text.size() - 1);
            plain += text.substr(0, close + 1);
            text.remove_prefix(close + 1);
            inCharge = false;
            continue;
        }
        std::size_t form = std::size(Forms);
        for (std::size_t i = 0; i < std::size(Forms) && form == std::size(Forms); ++i)
            if (text.starts_with(Forms[i].first))
                form = i;
        if (form == std::size(Forms)) {
            plain += text.front();
            text.remove_prefix(1);
            inCharge = false;
            continue;
        }
        bool superscript = form >= FirstSuperscript && form < FirstSubscript;
        if (superscript && !inCharge)
            plain += '^';
        inCharge = superscript;
        plain += Forms[form].second;
        text.remove_prefix(Forms[form].first.size());
    }
    return plain;
}

} // namespace

namespace {

// An equation read a token at a time: the species go into the reaction's slots of the side the
// tokens have reached.
class TEquationReader {
public:
    explicit TEquationReader(TReaction& reaction) : Reaction(reaction) {}

    std::string Read(std::string_view token) {
        if (NoReaction)
            return "nothing follows " + Quoted(NoReactionNotation) + " (no reaction)";
        const bool isOperator = token == "+" || token == "->";
        // An empty reactant side is a "->" at the very start.
        const bool emptyReactants = token == "->" && LastOperator.empty() && Counts[0] == 0;
        if (WantSpecies && isOperator && !emptyReactants)
            return "expected a species before " + Quoted(token);
        if (!WantSpecies && !isOperator)
            return "expected \" + \" or \" -> \" before " + Quoted(token);
        return isOperator ? ReadOperator(token) : ReadSpecies(token);
    }

    // Why the equation cannot end here; nothing when it can.
    std::string End() const {
        if (NoReaction && Counts[0] == 0)
            return Quoted(NoReactionNotation) + " (no reaction) needs the reactants before \"->\"";
        if (LastOperator.empty() && Counts[0] == 0)
            return "the equation is empty";
        if (LastOperator == "+" && WantSpecies)
            return "the equation ends with " + Quoted(LastOperator);
        if (Side == 0)
            return "the equation has no \"->\"";
        return {};
    }

    bool IsNoReaction() const { return NoReaction; }

private:
    TReaction& Reaction;
    int Side = 0; // 0 the reactants, 1 the products
    bool NoReaction = false;
    int Counts[2] = {0, 0};
    bool WantSpecies = true;
    std::string_view LastOperator;

    std::string ReadOperator(std::string_view token) {
        if (token == "->") {
            if (Side == 1)
                return "more than one \"->\"";
            Side = 1;
        }
        LastOperator = token;
        WantSpecies = true;
        return {};
    }

    std::string ReadSpecies(std::string_view token) {
        // "NR" is no formula of the keyboard, and {NR} is one in braces: the token is free to mean this.
        if (Side == 1 && token == NoReactionNotation) {
            if (Counts[1] > 0)
                return Quoted(NoReactionNotation) + " (no reaction) stands alone after \"->\"";
            NoReaction = true;
            WantSpecies = false;
            return {};
        }
        if (Counts[Side] == SlotsPerSide)
            return "more than " + std::to_string(SlotsPerSide) + (Side == 0 ? " reactant" : " product") +
                   " species";
        TSubstance* slots = Side == 0 ? Reaction.Reactants : Reaction.Products;
        if (std::string fault = ParseSpecies(token, slots[Counts[Side]++]); !fault.empty())
            return fault;
        WantSpecies = false;
        return {};
    }
};

} // namespace

// Either side may be empty ("Ag+ + Cl- ->", "->"): records without substances have a text too.
std::string ParseEquation(std::string_view written, TReaction& reaction) {
    const std::string plain = PlainEquation(written);
    std::string_view text = plain;
    TEquationReader reader(reaction);
    while (!text.empty()) {
        std::size_t space = text.find(' ');
        std::string_view token = text.substr(0, space);
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
        if (token.empty())
            continue;
        if (std::string fault = reader.Read(token); !fault.empty())
            return fault;
    }
    std::string fault = reader.End();
    if (fault.empty() && reader.IsNoReaction())
        MarkNoReaction(reaction);
    return fault;
}

std::string ParseLibraryLine(std::string_view line, std::unique_ptr<TReaction>& reaction) {
    // A text never holds one; a binary file read as text does.
    if (line.find('\0') != std::string_view::npos)
        return "the line holds a NUL byte";
    std::string_view fields[3];
    std::size_t count = 0;
    for (std::size_t start = 0;; ++count) {
        std::size_t tab = line.find('\t', start);
        if (count < 3)
            fields[count] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (++count != 3)
        return "expected 3 TAB-separated fields (TYPE, QUESTION, EQUATION), found " + std::to_string(count) +
               (count < 3 && line.find(' ') != std::string_view::npos
                    ? ": fields are separated by TABs, not spaces"
                    : "");
    std::int32_t type = rtMiscellaneous;
    if (std::string fault = ParseType(fields[0], type); !fault.empty())
        return fault;
    std::string question;
    if (std::string fault = ParseQuestion(fields[1], question); !fault.empty())
        return fault;
    reaction = std::make_unique<TReaction>(question, type);
    return ParseEquation(fields[2], *reaction);
}

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// A record's text as one field of a UTF-8 line that imports back to the same bytes.
std::string FieldText(std::string_view text) {
    std::string field;
    AppendEscaped(field, text);
    return field;
}

// A species as it imports back: the keyboard's notation where its rules allow the formula and the
// charge, else the formula in braces.
std::string SpeciesText(const TSubstance& substance) {
    std::string_view formula(substance.Formula, strnlen(substance.Formula, FieldSize));
    std::string charge = std::to_string(substance.Charge);
    if (CheckFormula(formula).empty() && substance.Charge >= -MaxChargeMagnitude &&
        substance.Charge <= MaxChargeMagnitude)
        return SpeciesNotation(formula, charge.c_str());
    std::string literal = "{";
    AppendEscaped(literal, formula, LiteralEscapes);
    return SpeciesNotation(literal + "}", charge.c_str());
}

// The used slots of a side, packed to the front, joined by " + ".
std::string SideText(const TSubstance (&side)[SlotsPerSide]) {
    std::string text;
    for (const TSubstance& substance : side)
        if (substance.Formula[0] != '\0')
            text += (text.empty() ? "" : " + ") + SpeciesText(substance);
    return text;
}

} // namespace

std::string TypeText(std::int32_t type) {
    return type >= 0 && type < ReactionTypeCount ? std::string(TypeWords[type]) : std::to_string(type);
}

TImportedLibrary ImportLibraryText(std::string_view text, std::string_view fileName) {
    TImportedLibrary library;
    // Editors on other systems may add a byte order mark and CR line ends.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    for (std::size_t number = 1; !text.empty(); ++number) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('#') || IsBlank(line))
            continue;
        std::unique_ptr<TReaction> reaction;
        if (std::string fault = ParseLibraryLine(line, reaction); !fault.empty())
            library.Faults.push_back(std::string(fileName) + ":" + std::to_string(number) + ": " + fault);
        else {
            library.Reactions.push_back(std::move(reaction));
            library.Lines.push_back(number);
        }
    }
    return library;
}

std::string LibraryLine(const TReaction& reaction) {
    std::string reactants = SideText(reaction.Reactants);
    std::string products =
        IsNoReaction(reaction) ? std::string(NoReactionNotation) : SideText(reaction.Products);
    return TypeText(reaction.Type) + "\t" + FieldText(reaction.QuestionText()) + "\t" + reactants +
           (reactants.empty() ? "->" : " ->") + (products.empty() ? "" : " " + products);
}

std::string ExportLibraryText(const TReactionList& list) {
    std::string text = std::string(LibraryTextHeader) + "\n";
    for (const auto& reaction : list)
        text += LibraryLine(*reaction) + "\n";
    return text;
}
