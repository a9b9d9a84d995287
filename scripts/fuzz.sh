#!/bin/sh
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan, in build-fuzz/, and
# runs each for SECONDS seconds from its seed corpus: tests/fixtures/fuzz/<target>/ and the seeds
# the build makes in build-fuzz/tests/fuzz/seeds/<target>/. Fails on any crash, sanitizer report
# or hang; the input that caused it is kept in build-fuzz/artifacts/.
#   scripts/fuzz.sh SECONDS
set -eu
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
sh scripts/deps.sh --test
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKEM_FUZZ=ON -DKEM_GUI=OFF -DKEM_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
targets="fuzz_reaction_file fuzz_text_format fuzz_assistant fuzz_results"
cmake --build build-fuzz -j "$(nproc)" --target $targets
mkdir -p build-fuzz/artifacts
# The fuzzers add what they find to their corpus: they work on a copy, never the source tree.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
passed=0
failed=0
for target in $targets; do
    mkdir "$corpus/$target"
    cp tests/fixtures/fuzz/$target/* "$corpus/$target/"
    if [ -d build-fuzz/tests/fuzz/seeds/$target ]; then
        cp build-fuzz/tests/fuzz/seeds/$target/* "$corpus/$target/"
    fi
    log=build-fuzz/$target.log
    echo "Fuzzing $target for $seconds s (log: $log)"
    # The reader's inputs reach past its first chunk of 4,096 records (999,672 bytes hold 4,097).
    max_len=4096
    [ "$target" = fuzz_reaction_file ] && max_len=1100000
    if UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/tests/fuzz/$target -max_total_time="$seconds" -timeout=10 \
        -max_len="$max_len" \
        -artifact_prefix="build-fuzz/artifacts/$target-" "$corpus/$target" >"$log" 2>&1; then
        passed=$((passed + 1))
        tail -n 1 "$log"
    else
        failed=$((failed + 1))
        tail -n 60 "$log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
