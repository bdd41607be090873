#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in one command: dialtaly_<version>_amd64.deb in the build folder
# (build-package unless one is named), a Release build for /usr with Debian's hardening flags.
# Built from the same commit, in any folder, the package is the same to the byte: its time is
# the last commit's, and no build path goes into it. lintian checks it where it is installed.
# usage: bash scripts/package.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
build=${1:-build-package}

bash scripts/deps.sh
# The archive keeps its members' modes as made, so these are the same in every build.
umask 022
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
# Debian's flags as a package build takes them, with every hardening option (bindnow too).
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
mkdir -p "$build"
# The compiler writes the sources' paths relative to the tree (dpkg-buildflags' map), and the
# build folder's as "build" wherever it is and whatever its name (the later map wins): the
# debug information, and so the binaries' build ids, are the same from any folder.
CXXFLAGS="$CXXFLAGS -ffile-prefix-map=$(cd "$build" && pwd -P)=build"
# Given to the cache each time, so that a folder configured before with others takes them.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DDIALTALY_TESTS=OFF -DDIALTALY_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$CPPFLAGS $CXXFLAGS" "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$LDFLAGS" "-DCMAKE_SHARED_LINKER_FLAGS=$LDFLAGS" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)

package=$(ls "$build"/dialtaly_*.deb)
echo "$package"
if command -v lintian >/dev/null; then
  lintian --info "$package"
else
  echo "lintian is not installed (apt-get install lintian) to check the package"
fi
