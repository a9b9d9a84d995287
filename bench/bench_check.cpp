// `kemtutor-rxn check` of 100,000 and of 1,000,000 reactions, a library file and its text, each
// the sample library's reactions over and over. The time per reaction is the budget's measure: at
// 1,000,000 it stays within 1.5x of that at 100,000.

#include "library/file_access.h"
#include "library/reaction_file.h"
#include "library/text_format.h"
#include "tool/assistant_commands.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A folder of its own, removed at exit.
struct TBenchFolder {
    std::filesystem::path Path;

    TBenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kem_bench_XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TBenchFolder() { std::filesystem::remove_all(Path); }
};

// The sample library's reaction lines over and over, size of them, as a text library.
std::string RepeatedSample(long size) {
    std::string sample;
    std::string reason;
    if (!ReadWholeFile(KEM_DATA_DIR "/reactions.tsv", sample, reason))
        std::abort();
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < sample.size(); start = end + 1) {
        end = std::min(sample.find('\n', start), sample.size());
        if (end > start && sample[start] != '#')
            lines.push_back(sample.substr(start, end - start) + "\n");
    }
    std::string text;
    for (long i = 0; i < size; ++i)
        text += lines[static_cast<std::size_t>(i) % lines.size()];
    return text;
}

// The library of size reactions at path: its text, or the library file of that text.
void WriteLibrary(const std::string& path, long size, bool binary) {
    std::string text = RepeatedSample(size);
    bool written = binary ? WriteReactionFile(path, ImportLibraryText(text, path).Reactions).Sound
                          : WriteFileAtomically(path, text).Sound;
    if (!written)
        std::abort();
}

void BM_Check(benchmark::State& state) {
    const long size = state.range(0);
    TBenchFolder folder;
    std::string path = (folder.Path / (state.range(1) ? "library.rxn" : "library.tsv")).string();
    WriteLibrary(path, size, state.range(1) != 0);
    std::string arguments[] = {"kemtutor-rxn", "check", path};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data()};
    // What the check prints goes where a teacher's terminal would take it, off the clock's way.
    std::ofstream sink("/dev/null");
    std::streambuf* out = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state)
        if (RunAssistantCommand(3, argv) != 0)
            state.SkipWithError("the check failed");
    std::cout.rdbuf(out);
    state.counters["per_reaction"] =
        benchmark::Counter(static_cast<double>(size),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Check)
    ->ArgNames({"reactions", "binary"})
    ->ArgsProduct({{100'000, 1'000'000}, {1, 0}})
    ->Unit(benchmark::kSecond);
