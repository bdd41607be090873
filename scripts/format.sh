#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C and C++ source of the tree with clang-format and the .clang-format at the
# root; with --check, changes nothing and fails when a file differs.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # New files too, not yet added, so that a file is formatted before its first commit.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.c')
else
  mapfile -t files < <(find src tests bench fuzz data -name '*.cpp' -o -name '*.h' -o -name '*.c')
fi
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
