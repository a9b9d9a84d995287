#include "printing/printouts.h"

#include "library/text_encoding.h"
#include "printing/heading_file.h"

#include <algorithm>

namespace {

// A version's name ends at this column of the heading line, unless the line is too long.
constexpr std::size_t NameEndColumn = 72;
constexpr std::size_t NameGap = 3;

} // namespace

std::vector<std::string> NamedHeading(std::vector<std::string> heading, const std::string& name) {
    const std::size_t length = Utf8Length(name);
    if (heading.empty()) {
        heading.push_back(name);
        return heading;
    }
    if (Utf8Length(heading.back()) + NameGap + length > HeadingPrintColumns) {
        heading.push_back(std::string(NameEndColumn - std::min(NameEndColumn, length), ' ') + name);
        return heading;
    }
    std::string& last = heading.back();
    const std::size_t room = NameEndColumn - std::min(NameEndColumn, Utf8Length(last) + length);
    last += std::string(std::max(room, NameGap), ' ') + name;
    return heading;
}

TPrintedParts ChosenParts(bool key, bool steps, int versions, TEquationMode mode, std::size_t questions,
                          int set) {
    TPrintedParts parts{true, key, {}, mode};
    parts.Steps = key && steps;
    if (versions != 0) {
        parts.Versions = SetOrders(questions, versions, set);
        parts.Set = set;
    }
    return parts;
}

std::string PrintoutFileName(const TPrintedParts& parts) {
    if (!parts.Quiz && parts.Key)
        return "key.pdf";
    return parts.Versions.empty() ? "quiz.pdf" : "versions.pdf";
}

TQuizPages BuildPrintout(const std::vector<std::string>& heading,
                         const std::vector<const TReaction*>& questions, const TPrintedParts& parts) {
    const std::vector<std::string> quizHeading = PrintedHeading(heading);
    const std::vector<std::string> keyHeading = PrintedHeading(KeyHeading(heading));
    TQuizPages printout;
    printout.PageCount = 0;
    if (parts.Versions.empty()) {
        if (parts.Quiz) {
            TQuizPages quiz = BuildLines(quizHeading, questions, parts.Mode);
            NumberPages(quiz, {});
            printout.Append(std::move(quiz));
        }
        if (parts.Key) {
            TQuizPages key = BuildAnswerKey(keyHeading, questions, parts.Mode, parts.Steps);
            NumberPages(key, AnswerKeyTitle);
            printout.Append(std::move(key));
        }
        return printout;
    }
    for (std::size_t v = 0; v < parts.Versions.size(); ++v) {
        const std::string name = VersionLabel(parts.Set, static_cast<int>(v));
        std::vector<const TReaction*> ordered;
        for (std::size_t position : parts.Versions[v])
            ordered.push_back(questions.at(position));
        if (parts.Quiz) {
            TQuizPages quiz = BuildLines(NamedHeading(quizHeading, name), ordered, parts.Mode);
            NumberPages(quiz, name);
            printout.Append(std::move(quiz));
        }
        if (parts.Key) {
            TQuizPages key = BuildAnswerKey(NamedHeading(keyHeading, name), ordered, parts.Mode, parts.Steps);
            NumberPages(key, std::string(AnswerKeyTitle) + ", " + name);
            printout.Append(std::move(key));
        }
    }
    return printout;
}
