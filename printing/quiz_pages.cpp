#include "printing/quiz_pages.h"

#include "library/text_encoding.h"

namespace {

constexpr const char* AnswerRoom = "   ";

} // namespace

TQuizPages BuildLines(const std::vector<std::string>& heading,
                      const std::vector<const TReaction*>& questions) {
    TQuizPages quiz;
    std::vector<TSentence>& lines = quiz.Sentences;
    std::vector<TStart>& pages = quiz.Pages;
    for (const std::string& line : heading)
        lines.push_back({line});
    pages.push_back({0, 0});
    lines.push_back({" "});
    lines.push_back({"Write net ionic equations for the following reactions.  Do not balance."});
    lines.push_back({"  "});

    int counter = static_cast<int>(lines.size());
    int number = 1;
    for (const TReaction* reaction : questions) {
        const std::string question = TextAsUtf8(reaction->QuestionText());
        const std::string label = std::to_string(number) + ". ";
        const std::size_t shortEnd = Utf8PrefixLength(question, QuestionColumns - 1);
        if (shortEnd == question.size()) {
            lines.push_back({label + question});
            counter += 4;
        } else {
            // Split at the last space among the first 70 characters; a question without one is
            // split after its 69th character.
            const std::size_t space = question.rfind(' ', Utf8PrefixLength(question, QuestionColumns) - 1);
            const std::size_t cut = space != std::string::npos ? space : shortEnd;
            lines.push_back({label + question.substr(0, cut)});
            lines.push_back({question.substr(space != std::string::npos ? cut + 1 : cut)});
            counter += 5;
        }
        for (int i = 0; i < 4; ++i)
            lines.push_back({AnswerRoom});
        if (counter > PageLineCount) {
            const auto next = static_cast<std::int32_t>(lines.size());
            pages.back().Last = next - 1;
            pages.push_back({next, next});
            counter = 1;
        }
        ++number;
    }
    pages.back().Last = static_cast<std::int32_t>(lines.size()) - 1;
    if (pages.back().Last < pages.back().First)
        pages.pop_back();
    quiz.PageCount = static_cast<std::int32_t>(pages.size());
    return quiz;
}

TPageRange TQuizPages::PageRange() const {
    if (Pages.empty())
        return {};
    return {1, PageCount, 1, PageCount};
}

bool TQuizPages::HasPage() const { return !Sentences.empty() && PageCount != 0 && CurrentPage <= PageCount; }

void TQuizPages::PrintPage(TDC& dc) {
    if (CurrentPage > PageCount || Sentences.empty())
        return;
    if (!Pages.empty() && CurrentPage >= 1) {
        const TStart& page = Pages[CurrentPage - 1];
        const int x = dc.GetTextExtent("XXXXXXXXXX").Width / 2;
        const int h = dc.GetTextExtent("X").Height;
        int y = 5 * h;
        for (std::int32_t i = page.First; i <= page.Last; ++i, y += h)
            dc.TextOut(x, y, Sentences[i].Text);
    }
    ++CurrentPage;
}
