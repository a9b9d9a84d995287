#!/bin/sh
# Installs what is missing, builds Kem Tutor with its warnings as errors and runs every test.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   the same tests with AddressSanitizer and UBSan, in build-sanitize/
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh --test
# The benchmarks are built, not run, so that they keep compiling.
dir=build
flags="-DBUILD_TESTING=ON -DKEM_BENCH=ON -DKEM_WERROR=ON"
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    flags="-DBUILD_TESTING=ON -DKEM_SANITIZE=ON -DKEM_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DKEM_WERROR=ON"
fi
cmake -S . -B "$dir" $flags >/dev/null
cmake --build "$dir" -j "$(nproc)"
cd "$dir"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j "$(nproc)"
