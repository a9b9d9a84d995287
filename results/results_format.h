#pragma once
// The results file: versioned UTF-8 lines of TAB-separated fields, so that a teacher's script can
// read it. data/results-format.md describes it for them:
//   kemtutor-results <TAB> 1|2 (2 only for a practice of generated questions)
//   name <TAB> NAME
//   start <TAB> TIME            end <TAB> TIME (each on a line of its own)
//   mode <TAB> net-ionic|balanced
//   practice <TAB> 0|1|generated (a quiz, a practice of those missed, of generated questions)
//   question <TAB> TYPE QUESTION CORRECT FIRST-ANSWER FIRST-POINTS FINAL-POINTS TUTORED
//            CORRECTIONS HINTS ASKED-FOR-ANSWER SECONDS (one line per question answered)
//   questions <TAB> COUNT
// Texts take the backslash escapes \\, \t, \n, \r and \xHH, so any bytes go through exactly. The
// last line counts the questions: a file cut anywhere is seen to be cut.

#include "results/results_record.h"

#include <ctime>
#include <string>
#include <string_view>

inline constexpr int ResultsFormatVersion = 2;
inline constexpr std::string_view ResultsMagic = "kemtutor-results";
// The ending of a results file's name.
inline constexpr std::string_view ResultsExtension = ".kemresults";

std::string FormatResults(const TQuizRecord& quiz);

// The quiz that bytes hold; false with the reason when they are not a whole results file of this
// version or an older one: "not a Kem Tutor results file", "written by a newer version of Kem
// Tutor (results format 2)", "cut short", "line 9: ...".
bool ParseResults(std::string_view bytes, TQuizRecord& quiz, std::string& reason);

// time as local time with its offset from UTC, "2027-01-02T14:50:07+01:00".
std::string ResultsTime(std::time_t time);

// The words of the corrections in bits, in bit order, joined by commas ("charge,missing-substance").
std::string CorrectionWords(unsigned corrections);
