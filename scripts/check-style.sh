#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of our own is laid out as .clang-format says and
# passes the checks of .clang-tidy, and that every source, script and CMake file
# names its licence in an SPDX line at its head.
#   scripts/check-style.sh [--full] [--tidy-only | --format-only] [build folder]
# clang-tidy reads the compile commands of a clang build, with Qt's generated
# headers already made: by default build-sanitize/, which
# scripts/test-clang.sh --sanitize leaves, so that CI builds nothing twice.
# --tidy-only skips the layout check; --format-only checks the layout alone,
# which needs no build.
#
# clang-tidy over the whole tree takes about an hour on two cores, so it runs
# only on the sources changed since the commit named in
# scripts/clang-tidy-passed, on which a full run passed, and on the sources
# that include a header changed since. It runs over the whole tree with
# --full, when that commit is not in the history, or when .clang-tidy changed
# since. After a full run passes, write its commit into that file.
set -eu
cd "$(dirname "$0")/.."
format=yes
tidy=yes
full=no
while [ $# -gt 0 ]; do
  case "$1" in
    --full) full=yes; shift ;;
    --tidy-only) format=no; shift ;;
    --format-only) tidy=no; shift ;;
    -*) echo "usage: scripts/check-style.sh [--full] [--tidy-only | --format-only] [build folder]" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=${1:-build-sanitize}
if [ "$tidy" = yes ] && [ ! -f "$build/compile_commands.json" ]; then
  echo "check-style.sh: no $build/compile_commands.json; build with scripts/test-clang.sh --sanitize first" >&2
  exit 2
fi

if [ "$format" = yes ]; then
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
  scripts/generate-clang-tidy.sh --check
  # The tile game's layers from the bottom: its file formats, its rules, its
  # records, its window. No file includes one of a layer above its own.
  upward=$(git ls-files 'tiles/files/*.cpp' 'tiles/files/*.h' 'tiles/rules/*.cpp' 'tiles/rules/*.h' \
    | xargs grep -nE '^#include "tiles/(records|window)/' || true)
  upward=$upward$(git ls-files 'tiles/files/*.cpp' 'tiles/files/*.h' | xargs grep -nE '^#include "tiles/rules/' || true)
  upward=$upward$(git ls-files 'tiles/records/*.cpp' 'tiles/records/*.h' | xargs grep -nE '^#include "tiles/window/' || true)
  if [ -n "$upward" ]; then
    echo "check-style.sh: an include runs up from a lower layer of the tile game:" >&2
    echo "$upward" >&2
    exit 1
  fi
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
passed=$(grep -v '^#' scripts/clang-tidy-passed | head -n 1)
if [ "$full" = no ] && [ -n "$passed" ] && git merge-base --is-ancestor "$passed" HEAD 2>/dev/null \
  && git diff --quiet "$passed" -- .clang-tidy; then
  changed=$( (git diff --name-only "$passed" -- '*.cpp' '*.h'; git ls-files --others --exclude-standard '*.cpp' '*.h') \
    | sort -u)
  sources=$(
    for file in $changed; do
      [ -f "$file" ] || continue
      case "$file" in
        *.cpp) echo "$file" ;;
        *.h) git grep -l "#include \"$file\"" -- '*.cpp' || true ;;
      esac
    done | sort -u)
  if [ -z "$sources" ]; then
    echo "check-style.sh: no source changed since $passed; clang-tidy has nothing to check"
    exit 0
  fi
  echo "check-style.sh: clang-tidy on the $(echo "$sources" | wc -l) sources changed since $passed"
  pattern="^$(pwd)/($(echo "$sources" | sed 's/[.]/[.]/g' | paste -sd '|'))\$"
  run-clang-tidy -quiet -j "$(nproc)" -p "$build" -header-filter "$ours" "$pattern"
else
  run-clang-tidy -quiet -j "$(nproc)" -p "$build" -header-filter "$ours" "$ours"
fi
