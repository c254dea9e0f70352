#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole suite with clang and runs every test in that build.
#   scripts/test-clang.sh              into build-clang/
#   scripts/test-clang.sh --sanitize   into build-sanitize/, with AddressSanitizer and
#                                      UndefinedBehaviorSanitizer (leak checks included);
#                                      that build also holds the fuzz targets of fuzz.sh
set -eu
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") build=build-clang; options="" ;;
  --sanitize) build=build-sanitize; options="-DMOKARU_FUZZ=ON" ;;
  *) echo "usage: scripts/test-clang.sh [--sanitize]" >&2; exit 2 ;;
esac
./scripts/install-deps.sh --tests
# The build runs the test programs too (to list their tests), so the sanitizers'
# settings apply from here on.
. ./scripts/sanitizer-environment.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKARU_TESTS=ON $options >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
