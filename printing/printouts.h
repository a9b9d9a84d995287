#pragma once
// What one print job holds: the quiz, its answer key, or versions of the quiz each followed by
// its own key. Every page says at its foot which page of its part it is, and of which version.

#include "printing/quiz_pages.h"
#include "printing/versions.h"

#include <string>
#include <vector>

struct TPrintedParts {
    bool Quiz = true;
    bool Key = false;
    // When not empty, the quiz (and the key) once for each version, in its order; the last line
    // of the quiz's heading and the key's one line name the version.
    std::vector<TVersionOrder> Versions;
    // Whether the quiz asks for balanced equations and the key gives them.
    TEquationMode Mode = TEquationMode::Plain;
    // The number of the set the versions' orders come from, printed beside each version.
    int Set = 0;
    // Whether each key gives the steps of the questions the assistant derives.
    bool Steps = false;
};

// The parts of a job the teacher chose: the quiz, its key when key is set (with the steps when
// steps is set), and, when versions is not 0, that many versions in the orders of set (each with
// its key when key is set), all in mode.
TPrintedParts ChosenParts(bool key, bool steps, int versions, TEquationMode mode, std::size_t questions,
                          int set);

// The name a file of these parts is offered under: "key.pdf" for keys alone (a set's too),
// "versions.pdf" for versions, else "quiz.pdf".
std::string PrintoutFileName(const TPrintedParts& parts);

// The printout of the heading's lines (as ReadHeadingForPrinting gives them) and questions.
TQuizPages BuildPrintout(const std::vector<std::string>& heading,
                         const std::vector<const TReaction*>& questions, const TPrintedParts& parts);

// The printed heading with name (UTF-8) on its last line, ending at column 72 or after the line's
// text; on a line of its own, ending at column 72, where the last line leaves no room for it
// within HeadingPrintColumns; the name alone when the heading is empty.
std::vector<std::string> NamedHeading(std::vector<std::string> heading, const std::string& name);
