#include "assistant/question_line.h"

#include "assistant/question.h"
#include "chem/equation_line.h"
#include "chem/symbol.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Marks the digits of every place where formula stands in text as a whole formula: after no
// letter (a coefficient may come before it) and before no letter or digit.
void MarkCounts(std::string_view text, std::string_view formula, std::vector<bool>& counts) {
    for (std::size_t at = text.find(formula); at != std::string_view::npos; at = text.find(formula, at + 1)) {
        const std::size_t end = at + formula.size();
        if ((at > 0 && IsLetter(text[at - 1])) || (end < text.size() && IsLetterOrDigit(text[end])))
            continue;
        for (std::size_t i = at; i < end; ++i)
            counts[i] = counts[i] || IsDigit(text[i]);
    }
}

int Width(TDC& dc, const TQuestionWord& word) {
    int width = 0;
    for (const TQuestionRun& run : word)
        width += dc.GetTextExtent(run.Text, run.Count ? TScript::Subscript : TScript::Normal).Width;
    return width;
}

} // namespace

std::optional<TQuestionWords> FormulaQuestion(std::string_view question) {
    const std::optional<TQuestion> read = ParseQuestion(question);
    if (!read)
        return std::nullopt;
    const std::string text = PlainQuestion(question);
    std::vector<bool> counts(text.size(), false);
    for (const TQuestionReactant& reactant : read->Reactants)
        MarkCounts(text, reactant.Formula, counts);
    TQuestionWords words;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSpace(text[i])) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        TQuestionWord& word = words.back();
        if (word.empty() || word.back().Count != counts[i])
            word.push_back({"", counts[i]});
        word.back().Text += text[i];
    }
    return words;
}

TSize DrawQuestion(TDC& dc, const TQuestionWords& words, int width) {
    const int h = LineHeight(dc);
    const int space = dc.GetTextExtent(" ").Width;
    int x = 0;
    int y = 0;
    int widest = 0;
    for (const TQuestionWord& word : words) {
        if (x > 0 && x + space + Width(dc, word) > width) {
            x = 0;
            y += h * 3 / 2;
        } else if (x > 0) {
            x += space;
        }
        for (const TQuestionRun& run : word)
            if (run.Count)
                PutText(dc, x, y + ScriptShift, run.Text, TScript::Subscript);
            else
                PutText(dc, x, y, run.Text);
        widest = std::max(widest, x);
    }
    return {widest, words.empty() ? 0 : y + h + ScriptShift};
}
