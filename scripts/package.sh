#!/bin/sh
# Installs what building needs (no test tool), builds Kem Tutor without its tests and makes the
# Debian package build/kemtutor_<version>_<arch>.deb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j "$(nproc)"
cd build
cpack -G DEB
