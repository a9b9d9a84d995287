// A key typed in the list's find bar: a search of every row for a text none of them holds, the
// worst case, on a library of 10,000 reactions (the size edit mode is budgeted for).

#include "bench_library.h"
#include "editor/find_row.h"

#include <benchmark/benchmark.h>

namespace {

void FindInTenThousandRows(benchmark::State& state) {
    TReactionList library = MakeBenchLibrary(10'000);
    std::vector<TReaction*> rows;
    for (const auto& reaction : library)
        rows.push_back(reaction.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRow(rows, "PO4^3-", 0, TFindStep::Here));
}
BENCHMARK(FindInTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
