#include "printing/heading_file.h"

#include "library/file_access.h"
#include "library/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

bool IsContinuation(int byte) { return (byte & 0xC0) == 0x80; }

// Reads at most limit characters of the file as UTF-8, carriage returns left out. Only a regular
// file is read: a folder, a device or a FIFO is refused at once rather than blocking.
THeadingOutcome ReadText(const std::string& path, std::size_t limit, std::string& text) {
    std::string reason;
    const int fd = OpenRegularFile(path, reason);
    if (fd < 0)
        return {false, reason};
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        return {false, std::strerror(error)};
    }
    std::string bytes;
    std::size_t characters = 0;
    for (int byte; (byte = std::fgetc(file)) != EOF;) {
        if (byte == '\r')
            continue;
        if (!IsContinuation(byte) && characters++ == limit)
            break;
        bytes += static_cast<char>(byte);
    }
    THeadingOutcome outcome;
    if (std::ferror(file))
        outcome = {false, std::strerror(errno)};
    std::fclose(file);
    text = TextAsUtf8(bytes);
    return outcome;
}

} // namespace

THeadingOutcome ReadHeadingForEditing(const std::string& path, std::string& heading) {
    return ReadText(path, HeadingFileLimit, heading);
}

std::string FitHeading(std::string_view heading) {
    std::string fitted;
    for (std::size_t line = 0; line < HeadingMaxLines; ++line) {
        const std::size_t end = std::min(heading.find('\n'), heading.size());
        fitted += heading.substr(0, Utf8PrefixLength(heading.substr(0, end), HeadingLineLimit));
        if (end == heading.size())
            break;
        heading.remove_prefix(end + 1);
        if (line + 1 < HeadingMaxLines)
            fitted += '\n';
    }
    return fitted;
}

std::string HeadingRoomText(std::string_view heading, std::size_t line) {
    for (std::size_t i = 0; i < line; ++i) {
        const std::size_t end = heading.find('\n');
        heading = end == std::string_view::npos ? std::string_view() : heading.substr(end + 1);
    }
    const std::size_t length = Utf8Length(heading.substr(0, heading.find('\n')));
    const std::size_t room = HeadingLineLimit - std::min(length, HeadingLineLimit);
    return "Line " + std::to_string(line + 1) + ": " + std::to_string(room) +
           (room == 1 ? " character left" : " characters left");
}

THeadingOutcome WriteHeading(const std::string& path, std::string_view heading) {
    std::string bytes;
    for (char ch : heading) {
        if (ch == '\n')
            bytes += '\r';
        bytes += ch;
    }
    const TWriteOutcome outcome = WriteFileAtomically(path, bytes);
    return {outcome.Sound, outcome.Reason};
}

THeadingOutcome ReadHeadingForPrinting(const std::string& path, std::vector<std::string>& lines) {
    std::string text;
    THeadingOutcome outcome = ReadText(path, HeadingFileLimit, text);
    if (!outcome.Sound)
        return outcome;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string& printed = lines.emplace_back();
        for (char ch : rest.substr(0, end))
            printed += ch == '\t' ? std::string_view("     ") : std::string_view(&ch, 1);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return outcome;
}

std::vector<std::string> PrintedHeading(const std::vector<std::string>& lines) {
    std::vector<std::string> printed;
    for (std::string_view line : lines) {
        const std::size_t before = printed.size();
        // The first HeadingPrintColumns characters fit, and so does a space right after them.
        for (std::size_t fits; (fits = Utf8PrefixLength(line, HeadingPrintColumns)) < line.size();) {
            std::size_t cut = fits, next = fits;
            if (const std::size_t space = line.rfind(' ', fits); space != std::string_view::npos) {
                if (const std::size_t last = line.find_last_not_of(' ', space);
                    last != std::string_view::npos) {
                    cut = last + 1;
                    next = std::min(line.find_first_not_of(' ', space), line.size());
                }
            }
            printed.emplace_back(line.substr(0, cut));
            line.remove_prefix(next);
        }
        // What is left of a broken line, when not only spaces; an empty line stays a line.
        if (!line.empty() || printed.size() == before)
            printed.emplace_back(line);
    }
    return printed;
}
