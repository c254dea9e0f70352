#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every installed program answers --help and --version, and refuses an unknown
# argument, without a display: with no X server to reach, a program that opened
# its window first would abort.
#   command_line_test.sh <prefix> <version>
set -u
prefix="$1"
version="$2"
status=0
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

# The help speaks the desktop's language: English unless a check names another.
locale=C
# program, arguments, expected exit status, pattern a line of the output must match
check() {
  program="$1"; arguments="$2"; expected_status="$3"; expected_text="$4"
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL="$locale" QT_QPA_PLATFORM=xcb "$prefix/$program" $arguments >"$out" 2>&1 </dev/null
  actual_status=$?
  if [ "$actual_status" -ne "$expected_status" ] || ! grep -q -- "$expected_text" "$out"; then
    echo "$program $arguments: exit status $actual_status (expected $expected_status), output:" >&2
    sed 's/^/  /' "$out" >&2
    echo "  (expected to contain: $expected_text)" >&2
    status=1
  fi
}

for name in MokaruTiles LayoutLeaders MokaruCalculator; do
  check "lib/mokaru/$name" --version 0 "^$name $version\$"
  check "lib/mokaru/$name" --help 0 "^Usage: .*$name \[options\]"
  check "lib/mokaru/$name" -h 0 "--version"
  check "lib/mokaru/$name" --bogus 2 "Try '.*$name --help'"
  check "lib/mokaru/$name" stray 2 "Unexpected argument 'stray'"
done
# Started by a path through "..", as the launcher starts them, the help names
# each program by its real path.
resolved="$(cd "$prefix" && pwd -P)"
for name in MokaruTiles LayoutLeaders MokaruCalculator; do
  check "games/../lib/mokaru/$name" --help 0 "^Usage: $resolved/lib/mokaru/$name \[options\]\$"
done
locale=de_DE.UTF-8
check lib/mokaru/LayoutLeaders --help 0 "^Zeigt für jedes Layout den Spitzeneintrag"
check lib/mokaru/LayoutLeaders stray 2 "Unerwartetes Argument „stray“"
check lib/mokaru/MokaruTiles --help 0 "^Solitär, in dem gleiche Steine paarweise abgeräumt werden"
check games/mokaru-deal --help 0 "^Aufruf: mokaru-deal --layout L --deal D"
check games/mokaru-stats --help 0 "^Aufruf: mokaru-stats \[--history FILE\]"
locale=C
check games/mokaru-battle --version 0 "^mokaru-battle $version\$"
check games/mokaru-battle --help 0 "^Usage: mokaru-battle"
check games/mokaru-deal --version 0 "^mokaru-deal $version\$"
check games/mokaru-deal --help 0 "^Usage: mokaru-deal"
check games/mokaru-deal "--layout 17 --deal 1" 2 "layout must be"
check games/mokaru-stats --version 0 "^mokaru-stats $version\$"
check games/mokaru-stats --help 0 "^Usage: mokaru-stats"
check games/mokaru-stats --bogus 2 "unknown or repeated argument --bogus"
check games/mokaru --version 0 "^mokaru $version\$"
check games/mokaru --help 0 "Usage: mokaru"
check games/mokaru chess 2 "there is no program 'chess'; the programs are tiles, leaders and calculator"
check games/mokaru "" 2 "name the program to start: tiles, leaders or calculator"
exit "$status"
