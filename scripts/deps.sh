#!/bin/sh
# Installs the Debian packages Kem Tutor needs to build, test and run, when they are missing.
set -eu
packages="cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev fonts-dejavu-core
clang libclang-rt-14-dev libmspack-dev mscompress xdg-utils libglib2.0-bin poppler-utils"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
