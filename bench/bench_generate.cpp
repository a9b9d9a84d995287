// Making 1,000 questions: the draw from pools already made, and the whole command, whose run
// makes the pools of every type first.

#include "assistant/generate.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_DrawThousandQuestions(benchmark::State& state) {
    std::uint64_t seed = 0;
    GeneratedPool(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateQuestions(GeneratedTypes(), 1000, ++seed));
}
BENCHMARK(BM_DrawThousandQuestions)->Unit(benchmark::kMillisecond);

void BM_GenerateCommandThousandQuestions(benchmark::State& state) {
    const std::string command =
        std::string("'") + KEM_RXN_TOOL + "' generate --count 1000 --seed 1 >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("generate failed");
}
BENCHMARK(BM_GenerateCommandThousandQuestions)->Unit(benchmark::kMillisecond);

} // namespace
