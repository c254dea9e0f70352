#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes .clang-tidy from scripts/clang-tidy.in, with the names of
# scripts/kept-names.txt in each option that keeps names as they are.
#   scripts/generate-clang-tidy.sh [--check]
# --check writes nothing: it fails when .clang-tidy is not what the two files
# give, or when a kept name no longer occurs in the code.
set -eu
cd "$(dirname "$0")/.."
names=$(grep -v -e '^#' -e '^$' scripts/kept-names.txt | sort -u)
joined=$(printf '%s\n' "$names" | paste -sd '|')
generated=$(sed "s/@KEPT_NAMES@/$joined/" scripts/clang-tidy.in)
if [ "${1:-}" != --check ]; then
  printf '%s\n' "$generated" > .clang-tidy
  exit 0
fi
if [ "$(cat .clang-tidy)" != "$generated" ]; then
  echo "generate-clang-tidy.sh: .clang-tidy is not made from scripts/kept-names.txt; run scripts/generate-clang-tidy.sh" >&2
  exit 1
fi
found=$(git grep -ohwE "$joined" -- '*.cpp' '*.h' | sort -u)
stale=$(printf '%s\n' "$names" | grep -vxF "$found" || true)
if [ -n "$stale" ]; then
  echo "generate-clang-tidy.sh: kept names that no longer occur in the code; drop them from scripts/kept-names.txt:" >&2
  printf '%s\n' "$stale" >&2
  exit 1
fi
