#include "quiz/quiz_summary.h"

#include "answer/answer_check.h"

#include <algorithm>
#include <string>

void TQuizSummary::Add(int type, int points, bool tutored) {
    if (type < 0 || type >= ReactionTypeCount)
        return;
    TTypeTally& tally = Types[static_cast<std::size_t>(type)];
    ++tally.Asked;
    if (points < MaxPoints)
        ++tally.BelowThree;
    else if (tutored)
        ++tally.LedToThree;
    else
        ++tally.RightAtFirstCheck;
}

bool TQuizSummary::Empty() const {
    return std::all_of(Types.begin(), Types.end(), [](const TTypeTally& t) { return t.Asked == 0; });
}

std::string TQuizSummary::Text() const {
    std::string text = "Your questions by reaction type:";
    for (int type = 0; type < ReactionTypeCount; ++type) {
        const TTypeTally& t = Types[static_cast<std::size_t>(type)];
        if (t.Asked == 0)
            continue;
        text += "\n" + std::string(ReactionTypeNames[static_cast<std::size_t>(type)]) + ": " +
                std::to_string(t.Asked) + " asked, " + std::to_string(t.RightAtFirstCheck) +
                " right at the first check, " + std::to_string(t.LedToThree) + " led to 3 by the tutor, " +
                std::to_string(t.BelowThree) + " ended below 3.";
    }
    // Without the line the quiz was in the default mode, whose summary stays as it always was.
    if (Mode == TEquationMode::Balanced)
        text += "\nThe equations were written balanced, with their coefficients.";
    return text;
}
