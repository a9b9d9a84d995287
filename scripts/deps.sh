#!/bin/sh
# Installs the Debian packages Kem Tutor needs, when they are missing.
#   scripts/deps.sh          what building, packaging and running the program need
#   scripts/deps.sh --test   that, and what the tests, benchmarks, fuzzers and lint need
set -eu
build="cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev
fonts-dejavu-core libmspack-dev xdg-utils librsvg2-bin dpkg-dev file"
test="libgtest-dev libgmock-dev libbenchmark-dev clang clang-tidy clang-format mscompress libglib2.0-bin
poppler-utils desktop-file-utils appstream lintian"
updated=""

# Installs those of the packages given that are not installed yet.
install_missing() {
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    [ -n "$updated" ] || $sudo apt-get update -qq
    updated=yes
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

case "${1:-}" in
"") install_missing $build ;;
--test)
    install_missing $build $test
    # The fuzzers and sanitizers link the runtime of the clang that is installed.
    version=$(clang -dumpversion)
    install_missing "libclang-rt-${version%%.*}-dev"
    ;;
*)
    echo "usage: scripts/deps.sh [--test]" >&2
    exit 2
    ;;
esac
