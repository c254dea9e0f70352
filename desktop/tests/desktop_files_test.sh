#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed menu entries and AppStream data pass the desktop's own checks,
# and every entry names an icon, a window class and a launcher that exist.
#   desktop_files_test.sh <prefix>
set -eu
prefix="$1"
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
status=0
for entry in "$prefix"/share/applications/*.desktop; do
  id="$(basename "$entry" .desktop)"
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(value Icon)" = "$id" ] || { echo "$id: Icon is not $id" >&2; status=1; }
  [ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || { echo "$id: no metainfo" >&2; status=1; }
  for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    # The PNG header's width field: an icon of the wrong size would be scaled by the desktop.
    width="$(od -An -tu1 -j16 -N4 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')"
    [ "$width" = "$size" ] || { echo "$id: the ${size}x$size icon is $width wide" >&2; status=1; }
  done
  # The desktop shows that the program is starting until its window appears.
  [ "$(value StartupNotify)" = true ] || { echo "$id: no StartupNotify=true" >&2; status=1; }
  class="$(value StartupWMClass)"
  program="$(value Exec | awk '{ print $NF }')"
  case "$program" in
    tiles) binary=MokaruTiles ;;
    leaders) binary=LayoutLeaders ;;
    calculator) binary=MokaruCalculator ;;
    *) echo "$id: Exec does not start a program through the launcher" >&2; status=1; continue ;;
  esac
  # Each program's application name, which Qt gives its windows as their
  # class, is the program's own name.
  [ "$class" = "$binary" ] || { echo "$id: StartupWMClass $class is not $binary" >&2; status=1; }
done
exit "$status"
