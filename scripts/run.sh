#!/bin/sh
# Installs what is missing, builds Kem Tutor and starts it in its working folder
# (${XDG_DATA_HOME:-~/.local/share}/kemtutor). The folder is seeded with the sample library and
# quiz heading only when they are absent, so a teacher's edits are kept between runs.
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)
sh scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target kemtutor sample_library
work="${XDG_DATA_HOME:-$HOME/.local/share}/kemtutor"
mkdir -p "$work"
[ -e "$work/kemtutor.rxn" ] || cp build/data/kemtutor.rxn "$work/"
[ -e "$work/kemtutor.hed" ] || cp data/kemtutor.hed "$work/"
cd "$work"
exec "$top/build/app/kemtutor"
