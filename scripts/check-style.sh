#!/bin/sh
# Checks that every C++ file of our own is laid out as .clang-format says and
# passes the checks of .clang-tidy.
#   scripts/check-style.sh [--tidy-only] [build folder]
# clang-tidy reads the compile commands of a clang build, with Qt's generated
# headers already made: by default build-sanitize/, which
# scripts/test-clang.sh --sanitize leaves, so that CI builds nothing twice.
# --tidy-only skips the layout check.
set -eu
cd "$(dirname "$0")/.."
format=yes
if [ "${1:-}" = --tidy-only ]; then
  format=no
  shift
fi
build=${1:-build-sanitize}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-style.sh: no $build/compile_commands.json; build with scripts/test-clang.sh --sanitize first" >&2
  exit 2
fi

if [ "$format" = yes ]; then
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi

root=$(pwd)
run-clang-tidy -quiet -j "$(nproc)" -p "$build" "^$root/(assets|benchmarks|calculator|fuzz|leaders|platform|tiles)/"
