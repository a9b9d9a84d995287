#include "printing/printouts.h"

#include <algorithm>

namespace {

// A version's name ends at this column of the heading line, unless the line is too long.
constexpr std::size_t NameEndColumn = 72;
constexpr std::size_t NameGap = 3;

// The characters of UTF-8 text: the bytes that do not continue a character.
std::size_t Characters(const std::string& text) {
    std::size_t characters = 0;
    for (char ch : text)
        characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return characters;
}

} // namespace

std::vector<std::string> NamedHeading(std::vector<std::string> heading, const std::string& name) {
    if (heading.empty()) {
        heading.push_back(name);
        return heading;
    }
    std::string& last = heading.back();
    const std::size_t room = NameEndColumn - std::min(NameEndColumn, Characters(last) + Characters(name));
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
    TQuizPages printout;
    printout.PageCount = 0;
    if (parts.Versions.empty()) {
        if (parts.Quiz) {
            TQuizPages quiz = BuildLines(heading, questions, parts.Mode);
            NumberPages(quiz, {});
            printout.Append(std::move(quiz));
        }
        if (parts.Key) {
            TQuizPages key = BuildAnswerKey(heading, questions, parts.Mode, parts.Steps);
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
            TQuizPages quiz = BuildLines(NamedHeading(heading, name), ordered, parts.Mode);
            NumberPages(quiz, name);
            printout.Append(std::move(quiz));
        }
        if (parts.Key) {
            TQuizPages key =
                BuildAnswerKey(NamedHeading(KeyHeading(heading), name), ordered, parts.Mode, parts.Steps);
            NumberPages(key, std::string(AnswerKeyTitle) + ", " + name);
            printout.Append(std::move(key));
        }
    }
    return printout;
}
