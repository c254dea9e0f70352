#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue check on a tree of one source file: it must pass only when every
# catalogue holds exactly the source's texts and each is translated.
set -eu
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tiles/window" "$tree/tiles/window/tests"
# A program's texts class, included by its path from the root, names the context.
cat >"$tree/tiles/window/tiles_text.h" <<'SOURCE'
#include <QCoreApplication>
namespace mokaru::tiles {
class TilesText {
    Q_DECLARE_TR_FUNCTIONS(MokaruTiles)
};
}
SOURCE
cat >"$tree/tiles/window/panel.cpp" <<'SOURCE'
#include "tiles/window/tiles_text.h"
#include <QCoreApplication>
QString caption() { return QCoreApplication::translate("Panel", "Tiles left"); }
namespace mokaru::tiles {
QString heading() { return TilesText::tr("Best times"); }
}
SOURCE
# Tests show nothing to a player: their texts stay out of the catalogues.
cat >"$tree/tiles/window/tests/panel_test.cpp" <<'SOURCE'
#include <QCoreApplication>
QString probe() { return QCoreApplication::translate("Probe", "Only a test"); }
SOURCE

fail() { echo "FAIL: $1"; echo "$out"; exit 1; }

# No catalogues yet: each of the four, and the English one, is missing.
if out=$(sh "$check" --root "$tree"); then fail "passed without catalogues"; fi
[ "$(echo "$out" | grep -c '^missing: translations/tiles_')" -eq 5 ] || fail "not every missing catalogue named"

sh "$check" --root "$tree" --update
if grep -q "Only a test" "$tree"/translations/*.ts; then fail "a test's text reached a catalogue"; fi
grep -q "<name>MokaruTiles</name>" "$tree/translations/tiles_de.ts" || fail "the texts class's context is not its declared one"
if out=$(sh "$check" --root "$tree"); then fail "passed with untranslated texts"; fi
[ "$(echo "$out" | grep -c '^unfinished: translations/tiles_.*has 2 entries')" -eq 4 ] || fail "unfinished not reported"
echo "$out" | grep -q "out of date" && fail "fresh catalogues reported out of date"

# Translated in every language: the check passes.
for ts in "$tree"/translations/*.ts; do
  sed -i 's|<translation type="unfinished"></translation>|<translation>Übersetzt</translation>|' "$ts"
done
out=$(sh "$check" --root "$tree") || fail "complete catalogues refused"

# A text added to the sources, and one moved down a line: only the first counts.
sed -i '1a\
' "$tree/tiles/window/panel.cpp"
out=$(sh "$check" --root "$tree") || fail "a moved text made the catalogues out of date"
echo 'QString more() { return QCoreApplication::translate("Panel", "Player"); }' >>"$tree/tiles/window/panel.cpp"
if out=$(sh "$check" --root "$tree"); then fail "a new text went unnoticed"; fi
[ "$(echo "$out" | grep -c '^out of date: translations/tiles_')" -eq 4 ] || fail "out of date not reported"
echo "check-translations: all cases pass"
