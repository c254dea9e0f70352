#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes .clang-tidy from scripts/clang-tidy.in, with one option for each kind
# of declaration of scripts/kept-names.txt that keeps its names as they are.
#   scripts/generate-clang-tidy.sh [--check]
# --check writes nothing: it fails when .clang-tidy is not what the two files
# give, or when a kept name no longer occurs in the code.
set -eu
cd "$(dirname "$0")/.."
# A pipeline's failure would go unseen in $(...), so the list's shape is
# checked before it is read.
case "$(grep -v -e '^#' -e '^$' scripts/kept-names.txt | head -n 1)" in
  \[*\]) ;;
  *) echo "generate-clang-tidy.sh: scripts/kept-names.txt must start with a [kind] heading" >&2; exit 1 ;;
esac
options=$(awk '
  /^#/ || /^$/ { next }
  /^\[[A-Za-z]+\]$/ { kind = substr($0, 2, length($0) - 2); next }
  { joined = (kind in names) ? names[kind] "|" $0 : $0; names[kind] = joined }
  END {
    for (kind in names)
      printf "  - { key: readability-identifier-naming.%sIgnoredRegexp, value: '\''^(%s)$'\'' }\n", kind, names[kind]
  }' scripts/kept-names.txt | sort)
generated=$(printf '%s\n' "$options" | awk '
  FNR == NR { options = options $0 "\n"; next }
  $0 == "@KEPT_NAME_OPTIONS@" { printf "%s", options; next }
  { print }' - scripts/clang-tidy.in)
if [ "${1:-}" != --check ]; then
  printf '%s\n' "$generated" > .clang-tidy
  exit 0
fi
if [ "$(cat .clang-tidy)" != "$generated" ]; then
  echo "generate-clang-tidy.sh: .clang-tidy is not made from scripts/kept-names.txt; run scripts/generate-clang-tidy.sh" >&2
  exit 1
fi
names=$(grep -v -e '^#' -e '^$' -e '^\[' scripts/kept-names.txt | sort -u)
found=$(git grep -ohwE "$(printf '%s\n' "$names" | paste -sd '|')" -- '*.cpp' '*.h' | sort -u)
stale=$(printf '%s\n' "$names" | grep -vxF "$found" || true)
if [ -n "$stale" ]; then
  echo "generate-clang-tidy.sh: kept names that no longer occur in the code; drop them from scripts/kept-names.txt:" >&2
  printf '%s\n' "$stale" >&2
  exit 1
fi
