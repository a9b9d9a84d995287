#!/bin/sh
# Installs what is missing, builds Kem Tutor, installs it into build/run and starts it as the menu
# entry does, in its data folder (${XDG_DATA_HOME:-~/.local/share}/kemtutor): the sample library
# and quiz heading are copied there only when they are absent, so a teacher's edits are kept.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j "$(nproc)"
cmake --install build --prefix build/run >/dev/null
exec build/run/bin/kemtutor --user-folder
