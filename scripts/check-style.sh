#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of our own is laid out as .clang-format says and
# passes the checks of .clang-tidy, and that every source, script and CMake file
# names its licence in an SPDX line at its head.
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
  # C++, shell, Python and CMake files and anything that starts with #!; the
  # pictures, music and documents are covered by the package's copyright file.
  unlicensed="$(git ls-files -z | xargs -0 awk '
    function report() { if (name != "" && ours && !found) print name }
    FNR == 1 {
      report()
      name = FILENAME
      ours = FILENAME ~ /\.(cpp|h|sh|py|cmake)$/ || FILENAME ~ /(^|\/)CMakeLists\.txt$/ || /^#!/
      found = 0
    }
    FNR <= 5 && /SPDX-License-Identifier: / { found = 1 }
    FNR > 5 { nextfile }
    END { report() }')"
  if [ -n "$unlicensed" ]; then
    echo "check-style.sh: no SPDX-License-Identifier line in the first 5 lines of:" >&2
    echo "$unlicensed" | sed 's/^/  /' >&2
    exit 1
  fi
fi

if [ "$tidy" = no ]; then
  exit 0
fi
# Our folders, from the root: a header of ours is checked in every file that
# includes it, while the system's headers, and the sources Qt generates into the
# build folder, are not reported.
ours="^$(pwd)/(assets|benchmarks|calculator|fuzz|leaders|platform|tiles)/"
run-clang-tidy -quiet -j "$(nproc)" -p "$build" -header-filter "$ours" "$ours"
