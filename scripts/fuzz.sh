#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of fuzz/ for the given number of seconds each (default 60), each
# from its seed corpus in fuzz/corpus/<target>/, in the sanitized clang build
# build-sanitize/ (made here if scripts/test-clang.sh --sanitize has not made it).
# Fails when any target crashes, hangs for more than 5 s on one input, runs out of memory
# or draws a sanitizer report; the input that did it is kept in build-sanitize/fuzz-findings/.
#   scripts/fuzz.sh [seconds]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [seconds]" >&2; exit 2 ;;
esac
build=build-sanitize
targets="fuzz_text_file fuzz_config_file fuzz_best_times fuzz_history fuzz_midi_file fuzz_scenario_json fuzz_saved_battles fuzz_board_json fuzz_rtf_reader
  fuzz_soundfont_subset fuzz_piece_presets fuzz_tile_set fuzz_rtf_pictures fuzz_carried_picture"

./scripts/install-deps.sh --tests
. ./scripts/sanitizer-environment.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKARU_TESTS=ON -DMOKARU_FUZZ=ON >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j"$(nproc)"

findings="$build/fuzz-findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
failed=""
for target in $targets; do
  echo "== $target, $seconds s"
  # New inputs go to a scratch corpus; the committed seeds are only read.
  mkdir -p "$work/$target"
  # New memory is filled with one byte, so that pixels no byte of a tile set gave show.
  fill=""
  [ "$target" = fuzz_tile_set ] && fill=":max_malloc_fill_size=268435456:malloc_fill_byte=190"
  if ! ASAN_OPTIONS="$ASAN_OPTIONS$fill" "$build/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 \
      "$work/$target" "fuzz/corpus/$target" 2>"$work/$target.log"; then
    tail -n 60 "$work/$target.log"
    failed="$failed $target"
  else
    grep -E "^stat::number_of_executed_units|^Done" "$work/$target.log" || true
  fi
done
if [ -n "$failed" ]; then
  echo "fuzz.sh: failed:$failed (inputs in $findings/)" >&2
  exit 1
fi
echo "fuzz.sh: every target ran $seconds s without a finding"
