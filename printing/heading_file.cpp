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
    return ReadText(path, HeadingReadLimit, heading);
}

std::string FitHeading(std::string_view heading) {
    return std::string(heading.substr(0, Utf8PrefixLength(heading, HeadingLimit)));
}

std::size_t HeadingLength(std::string_view heading) {
    return static_cast<std::size_t>(std::count_if(heading.begin(), heading.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string HeadingRoomText(std::string_view heading) {
    const std::size_t length = std::min(HeadingLength(heading), HeadingLimit);
    return std::to_string(HeadingLimit - length) + " of " + std::to_string(HeadingLimit) + " characters left";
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
    THeadingOutcome outcome = ReadText(path, HeadingPrintLimit, text);
    if (!outcome.Sound)
        return outcome;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        do {
            const std::size_t piece = Utf8PrefixLength(line, HeadingPrintColumns);
            std::string& printed = lines.emplace_back();
            for (char ch : line.substr(0, piece))
                printed += ch == '\t' ? std::string_view("     ") : std::string_view(&ch, 1);
            line.remove_prefix(piece);
        } while (!line.empty());
    }
    return outcome;
}
