#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Dialtaly and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIALTALY_TESTS=OFF -DDIALTALY_BENCH=OFF >/dev/null
cmake --build build-release --target dialtaly

program=build-release/src/app/dialtaly
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Dialtaly on a virtual display (Xvfb). Nothing will be visible;"
  echo "run this command from a desktop session to see the window. Press Ctrl+C to stop."
  exec xvfb-run -a "$program"
fi
exec "$program"
