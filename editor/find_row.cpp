#include "editor/find_row.h"

#include "chem/notation.h"
#include "library/text_encoding.h"

#include <algorithm>

namespace {

char Folded(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool Holds(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return Folded(a) == Folded(b); }) != haystack.end();
}

} // namespace

// A "no reaction" is found by its words, as the list shows it, and by its notation.
bool RowHolds(const TReaction& row, std::string_view text) {
    const TEquationText equation = EquationText(row);
    return Holds(TextAsUtf8(row.QuestionText()), text) || Holds(EquationNotation(equation), text) ||
           (equation.NoReaction && Holds(NoReactionWords, text));
}

std::optional<TFound> FindRow(const std::vector<TReaction*>& rows, std::string_view text,
                              std::optional<std::size_t> current, TFindStep step) {
    const std::size_t count = rows.size();
    if (text.empty() || count == 0)
        return std::nullopt;
    const bool back = step == TFindStep::Previous;
    std::size_t start = 0;
    if (current && *current < count)
        start = step == TFindStep::Here ? *current : (*current + (back ? count - 1 : 1)) % count;
    else if (back)
        start = count - 1;
    // One pass in row order counts the matches and keeps the one nearest to start in the step's
    // direction.
    std::optional<TFound> found;
    std::size_t nearest = count;
    std::size_t matches = 0;
    for (std::size_t row = 0; row < count; ++row) {
        if (!RowHolds(*rows[row], text))
            continue;
        ++matches;
        const std::size_t distance = (back ? start + count - row : row + count - start) % count;
        if (distance < nearest) {
            nearest = distance;
            found = TFound{row, matches, 0};
        }
    }
    if (found)
        found->Count = matches;
    return found;
}
