#include "assistant/formula_atoms.h"

#include "chem/elements.h"

#include <algorithm>

namespace {

// Counts larger than this are no chemistry and would overflow once multiplied.
constexpr long long MaxCount = 1'000'000;
constexpr int MaxDepth = 8;

class TReader {
public:
    explicit TReader(std::string_view formula) : Text(formula) {}

    TAtoms Read() {
        TAtoms atoms;
        std::string fault = ReadGroup(atoms, 0);
        if (fault.empty() && Position < Text.size())
            fault = "\")\" without \"(\"";
        if (!fault.empty())
            return {{}, "formula \"" + std::string(Text) + "\": " + fault};
        return atoms;
    }

private:
    std::string_view Text;
    std::size_t Position = 0;

    bool At(char c) const { return Position < Text.size() && Text[Position] == c; }
    bool AtDigit() const { return Position < Text.size() && Text[Position] >= '0' && Text[Position] <= '9'; }

    // The count after an element or a group: 1 when none is written.
    std::string ReadCount(long long& count) {
        count = 1;
        if (!AtDigit())
            return {};
        if (At('0'))
            return "a count cannot start with 0";
        count = 0;
        while (AtDigit()) {
            count = count * 10 + (Text[Position++] - '0');
            if (count > MaxCount)
                return "a count is larger than " + std::to_string(MaxCount);
        }
        if (count < 2)
            return "a count must be 2 or more";
        return {};
    }

    static void Add(TAtoms& atoms, const std::string& element, long long count) {
        auto it = std::find_if(atoms.Counts.begin(), atoms.Counts.end(),
                               [&](const auto& entry) { return entry.first == element; });
        if (it == atoms.Counts.end())
            atoms.Counts.emplace_back(element, count);
        else
            it->second += count;
    }

    std::string ReadElement(TAtoms& item) {
        std::size_t length =
            Position + 1 < Text.size() && Text[Position + 1] >= 'a' && Text[Position + 1] <= 'z' ? 2 : 1;
        std::string symbol(Text.substr(Position, length));
        if (!IsKeyboardElement(symbol))
            return "\"" + symbol + "\" is not an element of the keyboard";
        Position += length;
        item.Counts.emplace_back(symbol, 1);
        return {};
    }

    // An element or a group in parentheses, without its count.
    std::string ReadItem(TAtoms& item, int depth) {
        char c = Text[Position];
        if (c >= 'A' && c <= 'Z')
            return ReadElement(item);
        if (c == '(') {
            ++Position;
            if (std::string fault = ReadGroup(item, depth + 1); !fault.empty())
                return fault;
            if (!At(')'))
                return "\"(\" is not closed";
            ++Position;
            if (item.Counts.empty())
                return "\"()\" holds nothing";
            return {};
        }
        if (AtDigit())
            return "a count must follow an element or \")\"";
        return "\"" + std::string(1, c) + "\" is not allowed";
    }

    static std::string AddTimes(TAtoms& atoms, const TAtoms& item, long long count) {
        for (const auto& [element, n] : item.Counts) {
            long long total = 0;
            if (__builtin_mul_overflow(n, count, &total) || total > MaxCount * MaxCount)
                return "the counts are too large";
            Add(atoms, element, total);
        }
        return {};
    }

    // Reads items up to the end or an unmatched ")".
    std::string ReadGroup(TAtoms& atoms, int depth) {
        if (depth > MaxDepth)
            return "groups are nested more than " + std::to_string(MaxDepth) + " deep";
        bool empty = true;
        while (Position < Text.size() && !At(')')) {
            TAtoms item;
            if (std::string fault = ReadItem(item, depth); !fault.empty())
                return fault;
            long long count = 1;
            if (std::string fault = ReadCount(count); !fault.empty())
                return fault;
            if (std::string fault = AddTimes(atoms, item, count); !fault.empty())
                return fault;
            empty = false;
        }
        if (empty && depth == 0)
            return "it is empty";
        return {};
    }
};

} // namespace

TAtoms FormulaAtoms(std::string_view formula) { return TReader(formula).Read(); }
