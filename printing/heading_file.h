#pragma once
// The quiz heading file: the heading's lines as the teacher broke them. Carriage returns carry no
// meaning to the readers; the writer ends lines with CR LF. A file of an older copy holds the
// breaks where its narrower box wrapped too, and reads as those lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* HeadingFileName = "kemtutor.hed";
// The heading dialog holds this many lines of at most HeadingLineLimit characters each.
inline constexpr std::size_t HeadingMaxLines = 10;
inline constexpr std::size_t HeadingLineLimit = 100;
// The most characters a printed heading line holds: every line of the dialog fits; a line
// widened by its tabs or written outside the program may not.
inline constexpr std::size_t HeadingPrintColumns = HeadingLineLimit;
// The most characters read of the file: a heading edited outside the program can be long, but a
// file without end must not stop the printout.
inline constexpr std::size_t HeadingFileLimit = 65536;

struct THeadingOutcome {
    bool Sound = true;
    std::string Reason; // what failed, when not sound
};

// The heading's text, UTF-8, lines separated by '\n'.
THeadingOutcome ReadHeadingForEditing(const std::string& path, std::string& heading);
// The heading as the dialog holds it: its first HeadingMaxLines lines, each cut to
// HeadingLineLimit characters at a character boundary.
std::string FitHeading(std::string_view heading);
// What the heading dialog shows under the box for line (from 0) of heading: "Line 2: 63
// characters left".
std::string HeadingRoomText(std::string_view heading, std::size_t line);
// Replaces the file with heading, each '\n' written as CR LF and no line break added at the end.
THeadingOutcome WriteHeading(const std::string& path, std::string_view heading);
// The heading's lines in file order, a tab printed as five spaces.
THeadingOutcome ReadHeadingForPrinting(const std::string& path, std::vector<std::string>& lines);
// The printed lines of heading lines: each line as it is, or, longer than HeadingPrintColumns,
// broken at its last space that fits (the spaces there left out), or after HeadingPrintColumns
// characters where a word is longer than that.
std::vector<std::string> PrintedHeading(const std::vector<std::string>& lines);
