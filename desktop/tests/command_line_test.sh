#!/bin/sh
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

# program, arguments, expected exit status, pattern a line of the output must match
check() {
  program="$1"; arguments="$2"; expected_status="$3"; expected_text="$4"
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/$program" $arguments >"$out" 2>&1 </dev/null
  actual_status=$?
  if [ "$actual_status" -ne "$expected_status" ] || ! grep -q -- "$expected_text" "$out"; then
    echo "$program $arguments: exit status $actual_status (expected $expected_status), output:" >&2
    sed 's/^/  /' "$out" >&2
    echo "  (expected to contain: $expected_text)" >&2
    status=1
  fi
}

for program in MokaruTiles LayoutLeaders MokaruCalculator; do
  check "$program" --version 0 "^$program $version\$"
  check "$program" --help 0 "^Usage: .*$program \[options\]"
  check "$program" -h 0 "--version"
  check "$program" --bogus 2 "Try '$program --help'"
  check "$program" stray 2 "Unexpected argument 'stray'"
done
check mokaru-battle --version 0 "^mokaru-battle $version\$"
check mokaru-battle --help 0 "^Usage: mokaru-battle"
check mokaru-deal --version 0 "^mokaru-deal $version\$"
check mokaru-deal --help 0 "^Usage: mokaru-deal"
check mokaru-deal "--layout 17 --deal 1" 2 "layout must be"
check mokaru --version 0 "^mokaru $version\$"
check mokaru --help 0 "Usage: mokaru"
check mokaru chess 2 "Usage: mokaru"
exit "$status"
