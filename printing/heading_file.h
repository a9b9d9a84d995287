#pragma once
// The quiz heading file: text lines as the teacher saw them in the heading dialog, wrap breaks
// included. Carriage returns carry no meaning to the readers; the writer ends lines with CR LF.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* HeadingFileName = "kemtutor.hed";
// The most characters the heading dialog holds, line breaks included.
inline constexpr std::size_t HeadingLimit = 120;
// The most characters read for editing.
inline constexpr std::size_t HeadingReadLimit = 249;
// The most characters a printed heading line takes from a line of the file.
inline constexpr std::size_t HeadingPrintColumns = 72;
// The most characters read for printing: a heading edited outside the program can be long, but a
// file without end must not stop the printout.
inline constexpr std::size_t HeadingPrintLimit = 65536;

struct THeadingOutcome {
    bool Sound = true;
    std::string Reason; // what failed, when not sound
};

// The heading as the dialog edits it: the first HeadingReadLimit characters of the file, UTF-8,
// lines separated by '\n'.
THeadingOutcome ReadHeadingForEditing(const std::string& path, std::string& heading);
// heading cut to HeadingLimit characters, at a character boundary.
std::string FitHeading(std::string_view heading);
// The characters of a UTF-8 heading, line breaks included.
std::size_t HeadingLength(std::string_view heading);
// What the heading dialog shows under the box: "12 of 120 characters left".
std::string HeadingRoomText(std::string_view heading);
// Replaces the file with heading, each '\n' written as CR LF and no line break added at the end.
THeadingOutcome WriteHeading(const std::string& path, std::string_view heading);
// The printed heading lines: each line of the file in pieces of at most HeadingPrintColumns
// characters, a tab printed as five spaces.
THeadingOutcome ReadHeadingForPrinting(const std::string& path, std::vector<std::string>& lines);
