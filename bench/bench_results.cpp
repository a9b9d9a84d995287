// Reading a results folder of 10,000 quizzes (300,000 questions), as the Results window and
// `kemtutor-rxn results` do, beside reading the same files' bytes plainly. The budget is a second
// and 100 MB. peak_MB is the process's peak resident memory so far, making of the folder included:
// a bound on what the reading takes. BM_ResultsCommand times the tool itself, end to end (its own
// peak is best read with /usr/bin/time -v, as a spawned child starts from its parent's count).

#include "library/file_access.h"
#include "results/gradebook.h"
#include "results/results_csv.h"
#include "results/results_format.h"
#include "results/results_reader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Quizzes = 10'000;
constexpr int QuestionsEach = 30;
constexpr int Students = 300;

// A folder of results files as a class of 300 leaves it, removed at exit.
struct TBenchFolder {
    std::filesystem::path Folder;

    TBenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kem_bench_XXXXXX").string();
        Folder = mkdtemp(pattern.data());
        for (int i = 0; i < Quizzes; ++i) {
            TQuizRecord quiz;
            quiz.Name = "Student " + std::to_string(i % Students) + ", Class 7b";
            quiz.Start = quiz.End = "2027-01-" + std::to_string(10 + i % 20) + "T10:15:00+01:00";
            for (int q = 0; q < QuestionsEach; ++q) {
                TQuestionRecord& question = quiz.Questions.emplace_back();
                question.Type = q % 5;
                question.Question = "Reaction " + std::to_string(q) + ": Ba(OH)2(aq) + CuSO4(aq) ->";
                question.Correct = "Ba^2+ + 2 OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2";
                question.FirstAnswer = q % 3 == 0 ? question.Correct : "Ba^2+ + SO4^2- -> BaSO4";
                question.FirstPoints = q % 4;
                question.FinalPoints = 3;
                question.Tutored = q % 4 != 3;
                question.Corrections = question.Tutored ? crMissingSubstance : 0U;
                question.Seconds = 20 + q;
            }
            const std::string bytes = FormatResults(quiz);
            const std::string path = (Folder / ("quiz-" + std::to_string(i) + ".kemresults")).string();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            WriteAll(fd, bytes.data(), bytes.size());
            ::close(fd);
        }
    }
    ~TBenchFolder() { std::filesystem::remove_all(Folder); }
};

const TBenchFolder& Bench() {
    static const TBenchFolder folder;
    return folder;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The same files listed and read into one buffer, and nothing more.
void BM_PlainRead(benchmark::State& state) {
    const std::string folder = Bench().Folder.string();
    std::string buffer(1 << 20, '\0');
    for (auto _ : state) {
        std::size_t bytes = 0;
        DIR* dir = ::opendir(folder.c_str());
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const int fd = ::open((folder + "/" + entry->d_name).c_str(), O_RDONLY | O_CLOEXEC);
            bytes += static_cast<std::size_t>(ReadFull(fd, buffer.data(), buffer.size()));
            ::close(fd);
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(bytes);
    }
    ReportPeakMemory(state);
}

// The gradebook as the Results window builds it: list, read, parse, add up, write the CSV.
void BM_ReadGradebook(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> files;
        std::vector<TSkippedFile> skipped;
        std::string reason;
        ListResultsFolder(Bench().Folder, files, skipped, reason);
        TGradebook gradebook;
        ReadResultsFiles(
            files, [&gradebook](const std::string&, const TQuizRecord& quiz) { gradebook.Add(quiz); },
            skipped);
        const std::string csv = GradebookCsv(gradebook.Rows());
        benchmark::DoNotOptimize(csv.data());
        if (!skipped.empty() || gradebook.Rows().size() != Students)
            state.SkipWithError("the folder did not read whole");
    }
    ReportPeakMemory(state);
}

// kemtutor-rxn results FOLDER [--detail], its output to /dev/null.
void BM_ResultsCommand(benchmark::State& state) {
    const std::string folder = Bench().Folder.string();
    std::vector<std::string> words = {KEM_RXN_TOOL, "results", folder};
    if (state.range(0) != 0)
        words.emplace_back("--detail");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the tool");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the tool failed");
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGradebook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultsCommand)->ArgName("detail")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
