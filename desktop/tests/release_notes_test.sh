#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# NEWS begins with the release being built, and the installed changelog and
# AppStream data list exactly the releases of NEWS, with their dates and every
# item: a version bumped without its notes, or notes that did not reach the
# package, fail here.
#   release_notes_test.sh <prefix> <NEWS> <news.sh> <version>
set -u
prefix="$1"
news="$2"
news_tool="$3"
version="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $1" >&2; status=1; }

sh "$news_tool" versions "$news" > "$work/news" || { echo "FAILED: NEWS cannot be read" >&2; exit 1; }
[ "$(head -n 1 "$work/news" | cut -d ' ' -f 1)" = "$version" ] ||
  fail "the newest release in NEWS is '$(head -n 1 "$work/news")', not $version: add its entry (docs/releasing.md)"
items="$(grep -c '^- ' "$news")"

# The changelog as Debian's own parser reads it: any complaint is a fault.
gzip -dc "$prefix/share/doc/mokaru/changelog.gz" > "$work/changelog"
dpkg-parsechangelog -l "$work/changelog" --format rfc822 --all > "$work/parsed" 2> "$work/complaints" ||
  fail "dpkg-parsechangelog refused the changelog"
[ ! -s "$work/complaints" ] || fail "dpkg-parsechangelog: $(cat "$work/complaints")"
awk '/^Version:/ { v = $2 } /^Date:/ { print v, $0 }' "$work/parsed" |
  while read -r v _ _ day month year _; do
    echo "$v $(LC_ALL=C date -u -d "$day $month $year" +%F)"
  done > "$work/changelog-versions"
cmp -s "$work/news" "$work/changelog-versions" ||
  fail "the changelog's releases differ from NEWS: $(diff "$work/news" "$work/changelog-versions" | grep '^[<>]' | tr '\n' ' ')"
[ "$(grep -c '^  \* ' "$work/changelog")" = "$items" ] || fail "the changelog does not hold the $items items of NEWS"

for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  name="$(basename "$metainfo")"
  sed -n 's/^ *<release version="\([^"]*\)" date="\([^"]*\)">$/\1 \2/p' "$metainfo" > "$work/metainfo-versions"
  cmp -s "$work/news" "$work/metainfo-versions" ||
    fail "$name: its releases differ from NEWS: $(diff "$work/news" "$work/metainfo-versions" | grep '^[<>]' | tr '\n' ' ')"
  [ "$(grep -c '<li>' "$metainfo")" = "$items" ] || fail "$name does not hold the $items items of NEWS"
done

# A line that is neither a heading nor an item is refused by its number, never dropped.
printf 'Mokaru 1.0 (2026-01-01)\n\n- An item\n  that goes on.\nA stray line.\n' > "$work/broken"
if sh "$news_tool" versions "$work/broken" > /dev/null 2> "$work/refusal"; then
  fail "a stray line in NEWS was accepted"
else
  grep -q ':5: .*A stray line' "$work/refusal" || fail "a stray line was not named by its number: $(cat "$work/refusal")"
fi
exit "$status"
