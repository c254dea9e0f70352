#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# An install holds exactly the programs, the launcher, the default data and the
# desktop files: nothing of the tests, benchmarks or generators, no libraries
# but the calculator's Curves window, which it loads when that is opened.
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
for program in lib/mokaru/MokaruTiles lib/mokaru/LayoutLeaders lib/mokaru/MokaruCalculator games/mokaru-battle games/mokaru-deal games/mokaru-stats games/mokaru; do
  [ -x "$prefix/$program" ] || { echo "$program is not executable" >&2; exit 1; }
done
# The programs are found only through the launcher: none of them is where a
# command is looked for.
[ ! -e "$prefix/bin" ] || { echo "bin/ holds: $(ls "$prefix/bin")" >&2; exit 1; }
