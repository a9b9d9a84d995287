#include "results/results_file.h"

#include "results/results_format.h"

#include <cerrno>
#include <ctime>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "20270102-135007-" (the start in UTC, so that the names sort by it) and 32 random hex digits.
std::string NewFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S-", &utc);
    std::random_device random;
    std::string name = stamp;
    constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        const unsigned word = random();
        for (int nibble = 0; nibble < 8; ++nibble)
            name += digits[(word >> (nibble * 4)) & 0xFU];
    }
    return name + std::string(ResultsExtension);
}

} // namespace

TResultsFile::TResultsFile(TQuizRecord quiz) : Record(std::move(quiz)) {
    if (Record.Name.empty())
        Record.Name = NoName;
    if (Record.Start.empty())
        Record.Start = ResultsTime(std::time(nullptr));
    if (Record.End.empty())
        Record.End = Record.Start;
}

TWriteOutcome TResultsFile::Create(const std::filesystem::path& folder, bool makeFolder) {
    if (makeFolder && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Failure("cannot make the folder " + folder.string(), errno);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return Failure("cannot open the folder " + folder.string(), errno);
    if (!S_ISDIR(info.st_mode))
        return {false, folder.string() + " is not a folder"};
    const mode_t mode = info.st_uid == ::geteuid() ? 0600 : 0644;
    const std::string bytes = FormatResults(Record);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string path = (folder / NewFileName()).string();
        bool existed = false;
        TWriteOutcome outcome = CreateWhereMissing(path, bytes, mode, existed);
        if (!outcome.Sound)
            return outcome;
        if (!existed) {
            FilePath = path;
            return {};
        }
    }
    return Failure("cannot find a free name in " + folder.string(), EEXIST);
}

TWriteOutcome TResultsFile::Add(const TQuestionRecord& question) {
    Record.Questions.push_back(question);
    Record.End = ResultsTime(std::time(nullptr));
    if (FilePath.empty())
        return {false, "the results file was never made"};
    return WriteFileAtomically(FilePath, FormatResults(Record));
}
