#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the head of every source file that lacks it: C and C++
# sources and headers, CMake files and shell scripts (after their #! line), in the tree at
# ROOT (the repository by default), leaving out the build folders (any with a CMakeCache.txt,
# whatever its name) and the fuzz inputs.
# With --check it changes nothing, lists the files without the line and fails when there is one.
# usage: bash scripts/spdx.sh [--check] [ROOT]
set -euo pipefail

check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
root=${1:-"$(dirname "$0")/.."}
cd "$root"

licence="SPDX-License-Identifier: GPL-3.0-or-later"

# Each file with the comment its lines take; read NUL-separated, as a name may hold a blank.
sources() {
  find . \( -path './build*' -o -path ./.git -o -path ./out -o -path ./fuzz/corpus \) -prune \
    -o -type d -exec test -e '{}/CMakeCache.txt' \; -prune -o -type f -print0 | sort -z
}

comment_of() {
  case "$1" in
    *.c | *.cpp | *.h | *.cpp.in | *.h.in) echo "//" ;;
    */CMakeLists.txt | *.cmake | *.cmake.in | *.sh) echo "#" ;;
    *)
      # A script without an ending, as .ci/run.
      if head -c 2 "$1" | grep -q '^#!'; then echo "#"; fi
      ;;
  esac
}

missing=0
while IFS= read -r -d '' file; do
  comment=$(comment_of "$file")
  [ -n "$comment" ] || continue
  # At the head: the first line, or the second after a #! line.
  if head -n 2 "$file" | grep -q "SPDX-License-Identifier:"; then
    continue
  fi
  missing=$((missing + 1))
  if $check; then
    echo "${file#./}"
    continue
  fi
  line="$comment $licence"
  temporary="$file.spdx-new"
  if head -c 2 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$temporary"
  else
    { echo "$line"; cat "$file"; } >"$temporary"
  fi
  # The file keeps its mode (a script stays executable).
  chmod --reference="$file" "$temporary"
  mv "$temporary" "$file"
done < <(sources)

if $check && [ "$missing" -gt 0 ]; then
  echo "$missing file(s) without the line '$licence': bash scripts/spdx.sh adds it" >&2
  exit 1
fi
