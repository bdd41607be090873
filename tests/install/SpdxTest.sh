#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx.sh over a small tree of its own: which files get the line, where, and what the
# check mode says before and after.
# usage: bash SpdxTest.sh SCRIPT WORK_FOLDER
set -euo pipefail
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

line="SPDX-License-Identifier: GPL-3.0-or-later"
# path | its text before (\n between lines) | its text after, or "same"
cases=(
  "src/a.cpp|#include <a.h>\nint a;|// $line\n#include <a.h>\nint a;"
  "src/a b.h|#pragma once|// $line\n#pragma once"
  "tests/Fixture.cpp.in|// fixture|// $line\n// fixture"
  "src/CMakeLists.txt|add_library(a a.cpp)|# $line\nadd_library(a a.cpp)"
  "cmake/Rules.cmake|set(a 1)|# $line\nset(a 1)"
  "scripts/run.sh|#!/usr/bin/env bash\necho run|#!/usr/bin/env bash\n# $line\necho run"
  ".ci/run|#!/usr/bin/env bash\nexec true|#!/usr/bin/env bash\n# $line\nexec true"
  "src/done.cpp|// $line\nint done;|same"
  "scripts/done.sh|#!/bin/sh\n# $line\ntrue|same"
  "README.md|# Title|same"
  "data/a.desktop.in|[Desktop Entry]|same"
  "build/src/made.cpp|int made;|same"
  "build-release/CMakeLists.txt|project(a)|same"
  "elsewhere/CMakeCache.txt|CMAKE_BUILD_TYPE:STRING=Debug|same"
  "elsewhere/src/app/moc_made.cpp|int moc;|same"
  "fuzz/corpus/target/input.sh|#!/bin/sh|same"
)
for case in "${cases[@]}"; do
  IFS='|' read -r path before _ <<<"$case"
  mkdir -p "$(dirname "$work/$path")"
  printf '%b\n' "$before" >"$work/$path"
done
chmod 755 "$work/scripts/run.sh"

# Before: every file that lacks the line is named, and the check fails.
if listed=$(bash "$script" --check "$work" 2>/dev/null); then
  fail "the check passed a tree with files lacking the line"
fi
expected=$(for case in "${cases[@]}"; do
  IFS='|' read -r path _ after <<<"$case"
  [ "$after" = same ] || echo "$path"
done | sort)
[ "$(sort <<<"$listed")" = "$expected" ] || fail "the check named:
$listed
not:
$expected"

bash "$script" "$work"
for case in "${cases[@]}"; do
  IFS='|' read -r path before after <<<"$case"
  [ "$after" = same ] && after=$before
  want=$(printf '%b' "$after")
  [ "$(cat "$work/$path")" = "$want" ] || fail "$path reads:
$(cat "$work/$path")
not:
$want"
done
[ -x "$work/scripts/run.sh" ] || fail "scripts/run.sh is no longer executable"

# After: the check passes, and a second run changes nothing.
bash "$script" --check "$work" >/dev/null || fail "the check fails after the lines were added"
snapshot=$(cd "$work" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
bash "$script" "$work"
[ "$(cd "$work" && find . -type f -print0 | sort -z | xargs -0 sha256sum)" = "$snapshot" ] ||
  fail "a second run changed the tree"

rm -rf "$work"
if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "spdx.sh: ${#cases[@]} cases pass"
