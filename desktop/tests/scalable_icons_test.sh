#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each installed scalable icon, drawn by librsvg as the desktop draws it, is
# the 256-pixel bitmap icon but for the smoothing of edges; each symbolic icon
# is one colour only, 16 pixels square, and draws.
#   scalable_icons_test.sh <prefix>
set -u
prefix="$1"
icons="$prefix/share/icons/hicolor"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $1" >&2; status=1; }

for id in org.mokaru.Tiles org.mokaru.Leaders org.mokaru.Calculator; do
  svg="$icons/scalable/apps/$id.svg"
  rsvg-convert -w 256 -h 256 "$svg" -o "$work/$id.png" || { fail "$svg does not draw"; continue; }
  # Pixels more than 5 % of a channel apart; the two renderers smooth the
  # edges of the badge's ring differently, some 1 000 pixels in all.
  differing="$(compare -metric AE -fuzz 5% "$work/$id.png" "$icons/256x256/apps/$id.png" null: 2>&1)"
  case "$differing" in
    *[!0-9]* | "") fail "$id: the scalable and the bitmap icon cannot be compared: $differing" ;;
    *) [ "$differing" -le 1300 ] || fail "$id: $differing pixels of the scalable icon differ from the bitmap" ;;
  esac

  symbolic="$icons/symbolic/apps/$id-symbolic.svg"
  colours="$(grep -o '\(fill\|stroke\|stop-color\)="[^"]*"' "$symbolic" | sort -u)"
  [ "$colours" = 'fill="#bebebe"' ] || fail "$id-symbolic: not one grey fill: $(echo $colours)"
  grep -q '<svg [^>]*width="16" height="16"' "$symbolic" || fail "$id-symbolic is not 16 pixels square"
  rsvg-convert "$symbolic" -o "$work/$id-symbolic.png" || { fail "$symbolic does not draw"; continue; }
  [ "$(identify -format '%w %h %[opaque]' "$work/$id-symbolic.png" | tr 'A-Z' 'a-z')" = "16 16 false" ] ||
    fail "$id-symbolic: not a 16-pixel icon with transparent ground: $(identify -format '%w %h %[opaque]' "$work/$id-symbolic.png")"
done
exit "$status"
