#!/bin/sh
# Checks that every C++ file of our own is laid out as .clang-format says and
# passes the checks of .clang-tidy.
#   scripts/check-style.sh [--tidy-only | --format-only] [build folder]
# clang-tidy reads the compile commands of a clang build, with Qt's generated
# headers already made: by default build-sanitize/, which
# scripts/test-clang.sh --sanitize leaves, so that CI builds nothing twice.
# --tidy-only skips the layout check; --format-only checks the layout alone,
# which needs no build.
set -eu
cd "$(dirname "$0")/.."
format=yes
tidy=yes
case "${1:-}" in
  --tidy-only) format=no; shift ;;
  --format-only) tidy=no; shift ;;
  -*) echo "usage: scripts/check-style.sh [--tidy-only | --format-only] [build folder]" >&2; exit 2 ;;
esac
build=${1:-build-sanitize}
if [ "$tidy" = yes ] && [ ! -f "$build/compile_commands.json" ]; then
  echo "check-style.sh: no $build/compile_commands.json; build with scripts/test-clang.sh --sanitize first" >&2
  exit 2
fi

if [ "$format" = yes ]; then
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
fi

if [ "$tidy" = no ]; then
  exit 0
fi
# Our folders, from the root: a header of ours is checked in every file that
# includes it, while the system's headers, and the sources Qt generates into the
# build folder, are not reported.
ours="^$(pwd)/(assets|benchmarks|calculator|fuzz|leaders|platform|tiles)/"
run-clang-tidy -quiet -j "$(nproc)" -p "$build" -header-filter "$ours" "$ours"
