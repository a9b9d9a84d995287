#pragma once
// The record of one quiz as its results file keeps it: who took it, when, in which mode, and for
// each question answered what was asked and how the student did. The question and the correct
// equation are copies, so that a later edit of the library changes no history.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The name recorded for a student who gave none.
inline constexpr std::string_view NoName = "(no name)";

enum class TQuizMode { NetIonic, Balanced };

// Where a quiz's questions came from: the chosen types of the library, the questions of the
// library the student missed before, or questions the assistant made for a practice.
enum class TPractice { None, Missed, Generated };

// The corrections the tutor can show, one bit each.
enum TCorrection : unsigned {
    crCharge = 1,
    crDissociation = 2,
    crWrongSubstance = 4,
    crMissingSubstance = 8,
    crBalance = 16, // the coefficients of a balanced answer
};

struct TQuestionRecord {
    // The reaction's type code (0 to 4 for the five types).
    std::int32_t Type = 0;
    std::string Question;
    // Equations in the library's text notation ("Ag+ + Cl- -> AgCl").
    std::string Correct;
    std::string FirstAnswer;
    int FirstPoints = 0;
    int FinalPoints = 0;
    bool Tutored = false;
    unsigned Corrections = 0; // TCorrection bits
    int Hints = 0;
    bool AskedForAnswer = false;
    int Seconds = 0;

    bool operator==(const TQuestionRecord&) const = default;
};

struct TQuizRecord {
    std::string Name;
    // Local times with their offset from UTC, "2027-01-02T14:50:07+01:00" (ResultsTime).
    std::string Start;
    std::string End;
    TQuizMode Mode = TQuizMode::NetIonic;
    TPractice Practice = TPractice::None;
    std::vector<TQuestionRecord> Questions;

    bool operator==(const TQuizRecord&) const = default;
};
