// One click on a row's box with every reaction ticked: the keys of the ticks, and the ticks file
// read again, changed and replaced durably, as the list window keeps them; with 10,000 reactions
// beside 1,000, so that the ratio shows how a click grows with the ticks.

#include "bench_library.h"
#include "editor/reaction_editor.h"
#include "library/tick_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_KeepATick(benchmark::State& state) {
    TReactionEditor editor(MakeBenchLibrary(static_cast<int>(state.range(0))));
    editor.TickAll(true);
    const auto folder = std::filesystem::temp_directory_path() / "kem_bench_ticks";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / TickFileName).string();
    TTicks ticks;
    std::string kept;
    bool ticked = true;
    for (auto _ : state) {
        ticked = !ticked;
        editor.SetTicked(0, ticked);
        std::vector<std::string> keys = editor.TickedKeys();
        if (!UpdateTickFile(
                 path, [&keys](TTicks& now) { now.Ticked = std::move(keys); }, ticks, kept)
                 .Sound)
            state.SkipWithError("the ticks file could not be written");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeepATick)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
