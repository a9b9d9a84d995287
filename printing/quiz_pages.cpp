#include "printing/quiz_pages.h"

#include "chem/charge.h"
#include "chem/equation_line.h"
#include "library/text_encoding.h"
#include "printing/key_steps.h"

#include <algorithm>

namespace {

constexpr const char* AnswerRoom = "   ";

// The question's printed lines: its number, ". " and the question, split in two from
// QuestionColumns characters on; the second line starts with indent.
std::vector<std::string> QuestionLines(int number, const TReaction& reaction,
                                       const std::string& indent = {}) {
    const std::string question = TextAsUtf8(reaction.QuestionText());
    const std::string label = std::to_string(number) + ". ";
    const std::size_t shortEnd = Utf8PrefixLength(question, QuestionColumns - 1);
    if (shortEnd == question.size())
        return {label + question};
    // Split at the last space among the first 70 characters; a question without one is split
    // after its 69th character.
    const std::size_t space = question.rfind(' ', Utf8PrefixLength(question, QuestionColumns) - 1);
    const std::size_t cut = space != std::string::npos ? space : shortEnd;
    return {label + question.substr(0, cut),
            indent + question.substr(space != std::string::npos ? cut + 1 : cut)};
}

// The reaction's equation as the key prints it: every used slot, charges in the display form.
TEquationText KeyEquation(const TReaction& reaction, TEquationMode mode) {
    TEquationText text = CorrectEquation(reaction, mode).Text;
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            ChargeToDisplay(text.Charge(side, i));
    return text;
}

// Lays out pages entry by entry: a page ends after the entry that takes the counter past
// PageLineCount, and the next page starts its counter at 1.
class TPageMaker {
public:
    TPageMaker(const std::vector<std::string>& heading, const char* title) {
        for (const std::string& line : heading)
            Quiz.Sentences.push_back({line});
        Quiz.Pages.push_back({0, 0});
        Quiz.Sentences.push_back({" "});
        Quiz.Sentences.push_back({title});
        Quiz.Sentences.push_back({"  "});
        Counter = static_cast<int>(Quiz.Sentences.size());
    }

    void Add(TSentence line) { Quiz.Sentences.push_back(std::move(line)); }
    void EndEntry(int count) {
        Counter += count;
        if (Counter > PageLineCount) {
            NewPage();
            Counter = 1;
        }
    }
    // Puts entry whole on this page, or on the next when it would take this one past
    // StepsPageLines and this one has an entry already. A question with its steps takes about
    // thirty lines at most: two reactants give few substances.
    void AddWhole(std::vector<TSentence> entry) {
        if (EntryOnPage && LinesOnPage() + entry.size() > StepsPageLines)
            NewPage();
        for (TSentence& line : entry)
            Add(std::move(line));
        EntryOnPage = true;
    }
    TQuizPages Finish() {
        std::vector<TStart>& pages = Quiz.Pages;
        pages.back().Last = static_cast<std::int32_t>(Quiz.Sentences.size()) - 1;
        if (pages.back().Last < pages.back().First)
            pages.pop_back();
        Quiz.PageCount = static_cast<std::int32_t>(pages.size());
        return std::move(Quiz);
    }

private:
    void NewPage() {
        const auto next = static_cast<std::int32_t>(Quiz.Sentences.size());
        Quiz.Pages.back().Last = next - 1;
        Quiz.Pages.push_back({next, next});
        EntryOnPage = false;
    }
    std::size_t LinesOnPage() const {
        return Quiz.Sentences.size() - static_cast<std::size_t>(Quiz.Pages.back().First);
    }

    TQuizPages Quiz;
    int Counter = 0;
    bool EntryOnPage = false;
};

} // namespace

TQuizPages BuildLines(const std::vector<std::string>& heading, const std::vector<const TReaction*>& questions,
                      TEquationMode mode) {
    TPageMaker maker(heading, mode == TEquationMode::Balanced ? BalancedInstruction : PlainInstruction);
    int number = 1;
    for (const TReaction* reaction : questions) {
        const std::vector<std::string> lines = QuestionLines(number++, *reaction);
        for (const std::string& line : lines)
            maker.Add({line});
        for (int i = 0; i < 4; ++i)
            maker.Add({AnswerRoom});
        // The counter takes one line fewer than were added.
        maker.EndEntry(static_cast<int>(lines.size()) + 3);
    }
    return maker.Finish();
}

TQuizPages BuildAnswerKey(const std::vector<std::string>& heading,
                          const std::vector<const TReaction*>& questions, TEquationMode mode, bool steps) {
    TPageMaker maker(heading, AnswerKeyTitle);
    int number = 1;
    for (const TReaction* reaction : questions) {
        // The rest of a long question and the equation stand under the question's text, past its
        // number.
        const std::string indent(std::to_string(number).size() + 2, ' ');
        std::vector<TSentence> entry;
        for (std::string& line : QuestionLines(number, *reaction, indent))
            entry.push_back({std::move(line)});
        const int counted = static_cast<int>(entry.size()) + 2;
        entry.push_back({indent, KeyEquation(*reaction, mode)});
        if (const std::optional<TSteps> derived = steps ? QuestionSteps(*reaction) : std::nullopt)
            for (TSentence& line : StepLines(*derived, indent))
                entry.push_back(std::move(line));
        entry.push_back({AnswerRoom});
        if (steps) {
            maker.AddWhole(std::move(entry));
        } else {
            for (TSentence& line : entry)
                maker.Add(std::move(line));
            maker.EndEntry(counted);
        }
        ++number;
    }
    return maker.Finish();
}

std::vector<std::string> KeyHeading(const std::vector<std::string>& heading) {
    if (heading.empty())
        return {};
    return {heading.front()};
}

void NumberPages(TQuizPages& part, std::string_view label) {
    const std::string prefix = label.empty() ? std::string() : std::string(label) + "    ";
    for (std::size_t i = 0; i < part.Pages.size(); ++i)
        part.Pages[i].Footer =
            prefix + "Page " + std::to_string(i + 1) + " of " + std::to_string(part.Pages.size());
}

void TQuizPages::Append(TQuizPages part) {
    const auto shift = static_cast<std::int32_t>(Sentences.size());
    for (TSentence& line : part.Sentences)
        Sentences.push_back(std::move(line));
    for (TStart& page : part.Pages)
        Pages.push_back({page.First + shift, page.Last + shift, std::move(page.Footer)});
    PageCount = static_cast<std::int32_t>(Pages.size());
}

TPageRange TQuizPages::PageRange() const {
    if (Pages.empty())
        return {};
    return {1, PageCount, 1, PageCount};
}

bool TQuizPages::HasPage() const { return !Sentences.empty() && PageCount != 0 && CurrentPage <= PageCount; }

void TQuizPages::PrintPage(TDC& dc, TDC& formulas) {
    if (CurrentPage > PageCount || Sentences.empty())
        return;
    if (!Pages.empty() && CurrentPage >= 1) {
        const TStart& page = Pages[static_cast<std::size_t>(CurrentPage - 1)];
        const int x = dc.GetTextExtent("XXXXXXXXXX").Width / 2;
        const int h = dc.GetTextExtent("X").Height;
        const int d = h / 5;
        // An equation line is lowered by its charges' rise, so that they stay clear of the line
        // above, and is as high as its formulas and charges take.
        const int equationHeight = std::max(h, EquationLineHeight(formulas, d));
        int y = 5 * h;
        for (std::int32_t i = page.First; i <= page.Last; ++i) {
            const TSentence& line = Sentences[static_cast<std::size_t>(i)];
            if (!line.Equation && !line.Steps) {
                dc.TextOut(x, y, line.Text);
                y += h;
                continue;
            }
            dc.TextOut(x, y + d, line.Text);
            int pen = x + dc.GetTextExtent(line.Text).Width;
            if (line.Equation)
                DrawEquationLine(formulas, *line.Equation, pen, y + d, d);
            else
                DrawStepRow(dc, formulas, *line.Steps, pen, y + d, d);
            y += equationHeight;
        }
        if (!page.Footer.empty())
            dc.TextOut(x, FooterLine * h, page.Footer);
    }
    ++CurrentPage;
}
