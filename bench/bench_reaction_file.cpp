// Loading and saving a 100,000-reaction library, each beside a plain read or write of the same
// bytes: the budget is twice the plain time. The library file's load and save are the program's:
// they also take the file's stamp, and the save first checks it.

#include "bench_library.h"
#include "library/library_file.h"
#include "library/reaction_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int LibrarySize = 100'000;

// A folder of its own holding the library, removed at exit.
struct TBenchFiles {
    std::filesystem::path Folder;
    std::string Library;
    TReactionList List = MakeBenchLibrary(LibrarySize);
    std::vector<unsigned char> Bytes;

    TBenchFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kem_bench_XXXXXX").string();
        Folder = mkdtemp(pattern.data());
        Library = (Folder / "kemtutor.rxn").string();
        WriteReactionFile(Library, List);
        Bytes.resize(std::filesystem::file_size(Library));
        std::FILE* file = std::fopen(Library.c_str(), "rb");
        std::fread(Bytes.data(), 1, Bytes.size(), file);
        std::fclose(file);
    }
    ~TBenchFiles() { std::filesystem::remove_all(Folder); }
};

TBenchFiles& Files() {
    static TBenchFiles files;
    return files;
}

// Reads measured two ways. fresh:1: every iteration's memory comes new from the system, as at
// start-up, so its page faults count. fresh:0: memory freed by one iteration serves the next.
void UseMemory(bool fresh) {
    mallopt(M_MMAP_THRESHOLD, fresh ? 128 * 1024 : 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, fresh ? 128 * 1024 : 1 << 30);
}

// Times load(list) on a new list, freeing the list untimed.
template <class TLoad> void MeasureLoad(benchmark::State& state, TLoad load) {
    UseMemory(state.range(0));
    Files(); // made before the timing starts
    for (auto _ : state) {
        TReactionList list;
        load(list);
        benchmark::DoNotOptimize(list.data());
        state.PauseTiming();
        list = TReactionList();
        if (state.range(0))
            malloc_trim(0);
        state.ResumeTiming();
    }
}

void BM_LoadReactions(benchmark::State& state) {
    MeasureLoad(state, [](TReactionList& list) { ReadReactionFile(Files().Library, list); });
}

void BM_LoadLibraryFile(benchmark::State& state) {
    MeasureLoad(state, [](TReactionList& list) { TLibraryFile(Files().Library).Load(list); });
}

void BM_PlainRead(benchmark::State& state) {
    UseMemory(state.range(0));
    const TBenchFiles& files = Files();
    for (auto _ : state) {
        std::vector<unsigned char> bytes(files.Bytes.size());
        std::FILE* file = std::fopen(files.Library.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        state.PauseTiming();
        bytes = {};
        if (state.range(0))
            malloc_trim(0);
        state.ResumeTiming();
    }
}

void BM_SaveReactions(benchmark::State& state) {
    const TBenchFiles& files = Files();
    std::string path = (files.Folder / "saved.rxn").string();
    for (auto _ : state)
        if (!WriteReactionFile(path, files.List).Sound)
            state.SkipWithError("save failed");
}

// As the editor saves: under the lock, the check that no other program wrote the file, then the
// save.
void BM_SaveLibraryFile(benchmark::State& state) {
    const TBenchFiles& files = Files();
    TLibraryFile file((files.Folder / "saved-library.rxn").string());
    file.Save(files.List, TSaveMode::Overwrite);
    for (auto _ : state)
        if (file.Save(files.List, TSaveMode::IfUnchanged).Status != TSaveStatus::Saved)
            state.SkipWithError("save failed");
}

void BM_PlainWrite(benchmark::State& state) {
    const TBenchFiles& files = Files();
    std::string path = (files.Folder / "plain.rxn").string();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(files.Bytes.data(), 1, files.Bytes.size(), file);
        std::fflush(file);
        fsync(fileno(file));
        std::fclose(file);
    }
}

} // namespace

BENCHMARK(BM_LoadReactions)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLibraryFile)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveReactions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLibraryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
