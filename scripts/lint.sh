#!/bin/sh
# Runs clang-tidy over the core folders with the checks of .clang-tidy, using the compile commands
# of the normal build in build/ (made by scripts/test.sh), and checks that every tracked C++ file
# is formatted as .clang-format says. Fails on any finding.
#   scripts/lint.sh
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh --test
[ -f build/compile_commands.json ] || cmake -S . -B build -DBUILD_TESTING=ON -DKEM_BENCH=ON >/dev/null
root=$(pwd)
core="base|chem|library|results|assistant|answer|tutoring|quiz|printing|editor|tool|install"
run-clang-tidy -p build -j "$(nproc)" -quiet "^$root/($core)/[^/]+\.cpp\$" >build/clang-tidy.log 2>&1 || {
    grep -E "(warning|error):" build/clang-tidy.log | sort -u
    echo "clang-tidy: findings above (log: build/clang-tidy.log)"
    exit 1
}
echo "clang-tidy: no findings"
# The fixtures are test data, kept as written.
git ls-files -z '*.cpp' '*.h' ':!tests/fixtures/' | xargs -0 clang-format --dry-run -Werror
echo "clang-format: every file formatted"
