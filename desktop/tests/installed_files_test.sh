#!/bin/sh
# An install holds exactly the programs, the launcher, the default data and the
# desktop files: nothing of the tests, benchmarks or generators, no libraries.
#   installed_files_test.sh <prefix> <list of expected files>
set -eu
prefix="$1"
expected="$2"
actual="$(mktemp)"
trap 'rm -f "$actual"' EXIT
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) > "$actual"
if ! diff -u "$expected" "$actual"; then
  echo "the install differs from the expected files (- expected, + installed)" >&2
  exit 1
fi
for program in MokaruTiles LayoutLeaders MokaruCalculator mokaru-battle mokaru-deal mokaru; do
  [ -x "$prefix/bin/$program" ] || { echo "bin/$program is not executable" >&2; exit 1; }
done
