#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The pseudo-language check on a window of its own: it must name the one text
# written past the catalogue and nothing else, take the window's picture, and
# fail for that text.
#   pseudo_locale_test.sh <check-pseudo-locale.sh> <fixture tree> <folder of the fixture and the probe>
set -eu
check="$1"
tree="$2"
built="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
sh "$check" --root "$tree" --probe "$built/libpseudo_locale_probe.so" --out "$out" \
  "Fixture=$built/pseudo_locale_fixture" >"$out/report" 2>&1 || status=$?
fail() { echo "FAIL: $1"; cat "$out/report"; exit 1; }
[ "$status" -eq 1 ] || fail "the check ended with $status, not 1"
[ "$(grep -c 'escaped:' "$out/report")" -eq 1 ] || fail "not exactly one text reported"
grep -q "escaped: Fixture: .*escaped.*Written past the catalogue" "$out/report" || fail "the escaped text not named"
[ -s "$out/Fixture-1.png" ] || fail "no picture of the window"
echo "pseudo-locale check: finds the escaped text alone"
