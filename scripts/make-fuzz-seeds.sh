#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the binary seeds of fuzz_tile_set, fuzz_soundfont_subset, fuzz_piece_presets,
# fuzz_rtf_pictures and fuzz_carried_picture into fuzz/corpus/, from fuzz/make_seeds.cpp
# built in the fuzz build (build-sanitize/, or the build folder given).
#   scripts/make-fuzz-seeds.sh [build folder]
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-sanitize}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKARU_TESTS=ON -DMOKARU_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target fuzz_make_seeds
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_make_seeds" fuzz/corpus
echo "make-fuzz-seeds.sh: seeds written under fuzz/corpus/"
