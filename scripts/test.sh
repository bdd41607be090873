#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Dialtaly and runs every test: once in a normal build,
# once built with AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the readers
# of files and addresses for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# CI builds with warnings as errors (DIALTALY_WERROR=ON in .ci/run).
werror=${DIALTALY_WERROR:-OFF}

echo "== formatting"
if ! bash scripts/format.sh --check; then
  echo "FAILED: the files above differ from clang-format's layout; bash scripts/format.sh mends them"
  exit 1
fi

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDIALTALY_WERROR="$werror" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" | tee build/ctest-summary.log

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDIALTALY_SANITIZE=ON -DDIALTALY_BENCH=OFF \
  -DDIALTALY_WERROR="$werror" >/dev/null
cmake --build build-asan -j"$jobs"
# The Debian package is packed and checked in the build above: packing the sanitizer build's
# far larger binaries three times checks nothing more and took a minute of a two-core machine.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E '^install_debian_package$'

echo "== fuzz every reader (clang, libFuzzer)"
# Without precompiled headers: this build also shows that each rules source includes what it
# uses, which the precompiled headers of the two builds above would hide.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDIALTALY_FUZZ=ON -DDIALTALY_TESTS=OFF -DDIALTALY_BENCH=OFF -DDIALTALY_PCH=OFF \
  -DDIALTALY_WERROR="$werror" >/dev/null
fuzzers=()
for source in fuzz/fuzz_*.cpp; do
  fuzzers+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz -j"$jobs" --target "${fuzzers[@]}"
# New inputs go to a temporary folder, never into the committed corpus; an input that makes
# a target fail is kept under build-fuzz/failures/.
# As many targets at once as there are cores, so that each has a core of its own: 30 seconds
# each where there are cores enough, less on a small machine (not under 15), so that the
# fuzzing takes about two minutes there; each is reported as it ends, and any failure fails
# the run once all have ended.
fuzz_seconds=$((120 * jobs / ${#fuzzers[@]}))
fuzz_seconds=$((fuzz_seconds > 30 ? 30 : fuzz_seconds < 15 ? 15 : fuzz_seconds))
declare -A fuzzing=()
fuzz_work=$(mktemp -d)
trap '[ "${#fuzzing[@]}" -eq 0 ] || kill "${!fuzzing[@]}" 2>/dev/null; rm -rf "$fuzz_work"' EXIT
mkdir -p build-fuzz/failures
fuzz_failed=0
fuzz_start() {
  local fuzzer=$1 name=${1#fuzz_}
  mkdir -p "$fuzz_work/$name"
  "build-fuzz/fuzz/$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/failures/$name-" "$fuzz_work/$name" "fuzz/corpus/$name" \
    >"$fuzz_work/$name.log" 2>&1 &
  fuzzing[$!]=$fuzzer
}
fuzz_wait() {
  local pid status=0
  wait -n -p pid "${!fuzzing[@]}" || status=$?
  local fuzzer=${fuzzing[$pid]} name=${fuzzing[$pid]#fuzz_}
  unset "fuzzing[$pid]"
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$fuzz_work/$name.log"
    echo "FAILED: $fuzzer; the input is in build-fuzz/failures/"
    fuzz_failed=1
  else
    echo "$fuzzer: $(grep -o 'number_of_executed_units: [0-9]*' "$fuzz_work/$name.log" | grep -o '[0-9]*') inputs, no failure"
  fi
}
for fuzzer in "${fuzzers[@]}"; do
  if [ "${#fuzzing[@]}" -ge "$jobs" ]; then
    fuzz_wait
  fi
  fuzz_start "$fuzzer"
done
while [ "${#fuzzing[@]}" -gt 0 ]; do
  fuzz_wait
done
if [ "$fuzz_failed" -ne 0 ]; then
  exit 1
fi

# One closing line for the whole run; every stage above stops the script on a failure.
tests=$(grep -o 'out of [0-9]*' build/ctest-summary.log | tail -n 1 | grep -o '[0-9]*')
echo "summary: ${tests} passed, 0 failed"
