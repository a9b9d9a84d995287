#include "tool/results_command.h"

#include "library/file_access.h"
#include "results/results_csv.h"
#include "results/results_reader.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The detail goes out in pieces of about this size, so that its size never weighs on memory.
constexpr std::size_t Piece = 1 << 16;

// "2027-01-02": four digits, two and two, with a month and a day that can be.
bool IsDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (const std::size_t i : {0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U})
        if (text[i] < '0' || text[i] > '9')
            return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool Emit(std::string& out) {
    const bool written = WriteAll(STDOUT_FILENO, out.data(), out.size());
    out.clear();
    return written;
}

int Results(const std::string& folder, bool detail, const TDateRange& range) {
    std::vector<std::string> files;
    std::vector<TSkippedFile> skipped;
    std::string reason;
    if (!ListResultsFolder(folder, files, skipped, reason)) {
        std::cerr << "kemtutor-rxn: " << reason << "\n";
        return 1;
    }
    std::string out;
    bool written = true;
    TGradebook gradebook(range);
    if (detail)
        AppendDetailCsvHeader(out);
    ReadResultsFiles(
        files,
        [&](const std::string&, const TQuizRecord& quiz) {
            if (!detail) {
                gradebook.Add(quiz);
                return;
            }
            AppendDetailCsv(out, quiz, range);
            if (out.size() >= Piece)
                written = Emit(out) && written;
        },
        skipped);
    if (!detail)
        out = GradebookCsv(gradebook.Rows());
    written = Emit(out) && written;
    // A full disk or a closed pipe must not pass for a whole gradebook.
    if (!written || ::close(STDOUT_FILENO) != 0) {
        std::cerr << "kemtutor-rxn: cannot write the results: " << std::strerror(errno) << "\n";
        return 1;
    }
    for (const TSkippedFile& file : skipped)
        std::cerr << "kemtutor-rxn: skipped " << file.File << ": " << file.Reason << "\n";
    return 0;
}

} // namespace

std::optional<int> RunResultsCommand(int argc, char** argv) {
    if (argc < 3 || std::string_view(argv[1]) != "results")
        return std::nullopt;
    bool detail = false;
    TDateRange range;
    for (int i = 3; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--detail" && !detail)
            detail = true;
        else if (option == "--since" && range.From.empty() && i + 1 < argc && IsDate(argv[i + 1]))
            range.From = argv[++i];
        else
            return std::nullopt;
    }
    return Results(argv[2], detail, range);
}
