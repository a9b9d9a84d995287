// The reaction list window with a large library: the rows built, one screenful painted, and one
// line scrolled (the boxes of the rows in view laid out again), each with 10,000 reactions beside
// 1,000, so that the ratio shows what grows with the library. Budget: rows under 50 ms, a
// screenful under 5 ms whatever the size.

#include "bench_library.h"
#include "editor/gui/react_window.h"
#include "library/gui/load_reactions.h"
#include "library/reaction_file.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// A list window on a library of the given size, loaded from a folder of its own, scrolled to
// the middle of the list.
std::unique_ptr<TReactWindow> MakeWindow(int size) {
    const auto folder = std::filesystem::temp_directory_path() / ("kem_bench_list_" + std::to_string(size));
    std::filesystem::create_directories(folder);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    WriteReactionFile(ReactionFileName, MakeBenchLibrary(size));
    // Only the load reads the file; the window keeps no save of its own here.
    static TLibraryFile file;
    auto window = std::make_unique<TReactWindow>(nullptr, file);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    window->resize(1000, 700);
    window->show();
    window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum() / 2);
    return window;
}

void BM_BuildRows(benchmark::State& state) {
    TReactionEditor editor(MakeBenchLibrary(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        editor.RebuildList();
        benchmark::DoNotOptimize(editor.ListedReactions.data());
    }
}
BENCHMARK(BM_BuildRows)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_PaintScreenful(benchmark::State& state) {
    auto window = MakeWindow(static_cast<int>(state.range(0)));
    QImage image(window->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(window->viewport()->font());
        window->Paint(painter);
    }
}
BENCHMARK(BM_PaintScreenful)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_ScrollOneLine(benchmark::State& state) {
    auto window = MakeWindow(static_cast<int>(state.range(0)));
    QScrollBar* bar = window->verticalScrollBar();
    int step = 1;
    for (auto _ : state) {
        bar->setValue(bar->value() + step);
        step = -step;
    }
}
BENCHMARK(BM_ScrollOneLine)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
