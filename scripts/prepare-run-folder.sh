#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares the working folder of the tile game (default run/).
# The configuration and best-times files are copied only when missing, so a
# player's settings and results are never overwritten; the tile sets and the
# music are refreshed from assets every time.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/run}"
mkdir -p "$folder"

for file in "$root"/assets/data/mt_config.txt "$root"/assets/data/hi_layout*.hi; do
  target="$folder/$(basename "$file")"
  if [ ! -e "$target" ]; then
    cp "$file" "$target"
  fi
done

cp "$root"/assets/pictures/tileset[0-9]_1024.bmp "$root"/assets/pictures/tileset[0-9]_1024@2x.bmp "$folder/"
if [ -f "$root/assets/music/tiles1.mid" ]; then
  cp "$root/assets/music/tiles1.mid" "$folder/"
fi
