#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the catalogues in translations/ against the sources: runs lupdate over
# each program's sources into a temporary copy of its .ts files and reports
#   - a catalogue that is out of date (texts added to, changed in or gone from
#     the sources since it was last updated), and
#   - entries not yet translated (unfinished) in each carried language.
# Exits 1 when it reports anything.
#   scripts/check-translations.sh            check
#   scripts/check-translations.sh --update   bring the catalogues up to date with the sources
#                                            (new texts come in unfinished, for Linguist)
#   scripts/check-translations.sh --fresh DIR  write a catalogue of each program's sources
#                                            into DIR, every entry unfinished (for the
#                                            pseudo-language of scripts/check-pseudo-locale.sh)
#   --root DIR                               check the tree at DIR instead of this one
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
update=no
fresh=""
while [ $# -gt 0 ]; do
  case "$1" in
    --update) update=yes ;;
    --fresh) fresh="$(mkdir -p "$2" && cd "$2" && pwd)"; shift ;;
    --root) root="$(cd "$2" && pwd)"; shift ;;
    *) echo "usage: scripts/check-translations.sh [--update | --fresh DIR] [--root DIR]" >&2; exit 2 ;;
  esac
  shift
done
# The carried languages, as the build lists them.
languages=$(sed -n 's/^set(MOKARU_LANGUAGES \(.*\) CACHE.*/\1/p' "$(dirname "$0")/../platform/translation/CMakeLists.txt")
[ -n "$languages" ] || { echo "check-translations: no languages found in platform/translation/CMakeLists.txt" >&2; exit 2; }
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Qt-free code marks its texts with MOKARU_TEXT (platform/translation/marked_text.h),
# and a text with plural forms with MOKARU_PLURAL_TEXT (tiles/rules/sentence.h).
# No line numbers in the catalogues, so that moving a text does not make them
# out of date; texts gone from the sources leave them. Includes are found from
# the root, as the build finds them, so that lupdate sees the one context a
# program's texts class declares (LeadersText::tr is "LayoutLeaders"), not the
# class's name.
run_lupdate() {
  # shellcheck disable=SC2086 # $3 is an option or nothing
  "$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=MOKARU_TEXT,QT_TRANSLATE_N_NOOP+=MOKARU_PLURAL_TEXT -I "$root" ${3:-} "@$1" -ts "$2" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; exit 2; }
}

status=0
# Each program's catalogue covers its own folder; "mokaru" covers the pieces
# under platform/ that every program shows, and each program loads it too.
for program in tiles leaders calculator mokaru; do
  folder="$program"
  [ "$program" = mokaru ] && folder=platform
  [ -d "$root/$folder" ] || continue
  # Tests, benchmarks and screenshot tools show nothing to a player.
  find "$root/$folder" \( -name tests -o -name benchmarks -o -name screenshots -o -name testing \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print | LC_ALL=C sort >"$work/$program.list"
  if [ -n "$fresh" ]; then
    run_lupdate "$work/$program.list" "$fresh/$program.ts" "-target-language en"
    continue
  fi
  # English needs a catalogue only for its plural forms ("1 tile", "2 tiles").
  for language in $languages en; do
    ts="$root/translations/${program}_$language.ts"
    only=""
    [ "$language" = en ] && only=-pluralonly
    if [ "$update" = yes ]; then
      mkdir -p "$root/translations"
      run_lupdate "$work/$program.list" "$ts" $only
      continue
    fi
    name="translations/${program}_$language.ts"
    if [ ! -f "$ts" ]; then
      echo "missing: $name"
      status=1
      continue
    fi
    cp "$ts" "$work/current.ts"
    run_lupdate "$work/$program.list" "$work/current.ts" $only
    if ! cmp -s "$ts" "$work/current.ts"; then
      echo "out of date: $name (run scripts/check-translations.sh --update)"
      status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$work/current.ts" || true)
    if [ "$unfinished" -gt 0 ]; then
      echo "unfinished: $name has $unfinished entries not yet translated"
      status=1
    fi
  done
done
[ "$update" = yes ] || [ -n "$fresh" ] || [ "$status" -ne 0 ] || echo "every catalogue is up to date and complete"
exit "$status"
