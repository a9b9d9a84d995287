// A key press on the answer keyboard with the work the dialog asks of the model: the snapshot, the
// change, the new flags and the enabled state of every button, on a half-built answer with the
// history of all its presses. Each iteration presses a key and takes it back with Undo, so it
// counts two presses' worth of work; the budget is 0.1 ms a press.

#include "answer/keyboard.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

const TKeyButton& Key(std::string_view label) {
    for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::Answer).Buttons)
        if (key.Label == label)
            return key;
    std::abort();
}

int EnabledKeys(const TEquationKeyboard& keyboard) {
    int enabled = 0;
    for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::Answer).Buttons)
        enabled += keyboard.IsKeyEnabled(key);
    return enabled;
}

void KeyPressAndUndo(benchmark::State& state) {
    TEquation answer;
    TEquationKeyboard keyboard(answer);
    std::istringstream keys("Cr 2 O 7 2- + Fe 2+ + H 1+ + Mn O 4 1- + K 1+ -> Cr 3+ + Fe 3+ + K Mn ( O H");
    for (std::string label; keys >> label;) {
        if (!keyboard.IsKeyEnabled(Key(label)))
            std::abort();
        keyboard.Press(Key(label));
    }
    const TKeyButton& element = Key("O");
    for (auto _ : state) {
        keyboard.Press(element);
        benchmark::DoNotOptimize(EnabledKeys(keyboard));
        keyboard.CmUndo();
        benchmark::DoNotOptimize(EnabledKeys(keyboard));
    }
}
BENCHMARK(KeyPressAndUndo)->Unit(benchmark::kMicrosecond);

} // namespace
