#pragma once
// The summary at the end of a quiz, per reaction type: how many questions were answered, how many
// were right at the first check, how many the tutor led to 3 points and how many ended below 3.

#include "answer/correct_equation.h"
#include "library/reaction.h"

#include <array>
#include <string>

struct TTypeTally {
    int Asked = 0;
    int RightAtFirstCheck = 0;
    int LedToThree = 0;
    int BelowThree = 0;
};

class TQuizSummary {
public:
    // A checked question of a type code 0 to 4; tutored when the tutoring ran on it.
    void Add(int type, int points, bool tutored);
    bool Empty() const;
    // A line a type that was asked, in the order of the type codes, under a heading, then in the
    // balanced mode a line that says so.
    std::string Text() const;

    std::array<TTypeTally, ReactionTypeCount> Types{};
    TEquationMode Mode = TEquationMode::Plain;
};

inline constexpr const char* QuizSummaryCaption = "Quiz Summary";
// The summary's button that starts a quiz of the questions that ended below 3 or needed the tutor.
inline constexpr const char* PractiseMissedText = "&Practise the Missed";
