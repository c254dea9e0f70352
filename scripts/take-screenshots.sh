#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots in docs/ from the real windows on virtual displays:
# the tile game (board.png, selected.png, win.png, lose.png, hint.png,
# paused.png, keys.png), the calculator's reference viewer with each
# document (*-document.png), its Counters window (counters.png) with the
# map as exported (matchups.png), its Curves window (curves.png), Saved
# battles window (saved-battles.png) and two battles compared
# (compare-battles.png), and
# LayoutLeaders beside the game's table on the same files
# (leaders-beside-game.png), and the Statistics window (statistics.png). The
# deals and the clock of the screenshots are fixed, so the same build takes
# the same pictures: a changed picture in docs/ is a changed window.
#   scripts/take-screenshots.sh [--no-build] [--scale FACTOR]
# --no-build uses the build in build/ as it is instead of installing and
# building first. --scale takes two pictures of the tile game alone, on a
# display scaled by FACTOR (2 for 200 %, 1.5 for 150 %): docs/board-200.png
# and docs/win-200.png, named by the percentage.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() { echo "usage: $0 [--no-build] [--scale FACTOR]"; }
build=yes
scale=""
while [ "$#" -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --no-build) build=no ;;
    --scale)
      [ "$#" -ge 2 ] || { usage >&2; exit 2; }
      case "$2" in
        [1-4] | [1-3].[0-9] | [1-3].[0-9][0-9]) scale="$2" ;;
        *) echo "$0: the scale is a factor from 1 to 4, such as 2 or 1.5" >&2; exit 2 ;;
      esac
      shift ;;
    *) usage >&2; exit 2 ;;
  esac
  shift
done
if [ "$build" = yes ]; then
  "$root/scripts/build.sh" >/dev/null
fi
on_display="$root/scripts/with-xvfb.sh"

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$root/scripts/prepare-run-folder.sh" "$folder"
# The music opens on a sound device that discards what it is given.
export ALSA_CONFIG_PATH="$root/platform/midi/tests/null_sound_device.conf"
export QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$folder"
# The documents show the window in English, whatever the desktop's language.
export LANGUAGE=en

if [ -n "$scale" ]; then
  percent=$(awk -v f="$scale" 'BEGIN { printf "%d", f * 100 + 0.5 }')
  mkdir -p "$folder/shots"
  cd "$folder"
  # A screen big enough for the window at 4x, which stays at (10, 70).
  XVFB_SCREEN=4100x2900x24 QT_SCALE_FACTOR="$scale" \
    "$on_display" "$root/build/tiles/window/screenshots/tiles_take_screenshots" "$folder/shots"
  for shot in board win; do
    convert "$folder/shots/$shot.png" -strip -define png:exclude-chunks=date,time "$root/docs/$shot-$percent.png"
  done
  echo "screenshots at $percent % written to docs/"
  exit 0
fi

cd "$folder"
"$on_display" "$root/build/tiles/window/screenshots/tiles_take_screenshots" "$root/docs"

mkdir -p "$folder/calculator"
cp "$root"/assets/documents/*.rtf "$folder/calculator/"
cd "$folder/calculator"
"$on_display" "$root/build/calculator/screenshots/take_calculator_screenshots" "$root/docs"

# Both programs on one set of best-times files: the game shows the table of
# layout 5, whose first entry is that layout's row in the viewer.
mkdir -p "$folder/shared"
"$root/scripts/prepare-run-folder.sh" "$folder/shared"
rm -f "$folder/shared/tiles1.mid"
cd "$folder/shared"
names="Hanzo Kenshin Okuni Masako Nobunaga Shingen Ieyasu Motonari Tadakatsu Yukimura Kanetsugu Hideyoshi Ujiyasu Yoshimoto Tomoe Ginchiyo"
n=1
for name in $names; do
  tiles=$(( (n * 7) % 40 ))
  seconds=$(( 150 + n * 37 ))
  time=$(printf '%02d:%02d' $((seconds / 60)) $((seconds % 60)))
  printf '%s\r\n%d\r\n%s\r\n%d\r\n--\r\n' "$name" "$tiles" "$time" "$seconds" > "hi_layout$n.hi"
  for rest in 2 3 4 5; do
    printf 'no name\r\n120\r\n60:00\r\n3600\r\n--\r\n' >> "hi_layout$n.hi"
  done
  n=$((n + 1))
done
"$on_display" sh -c '
  "$1" & viewer=$!
  sleep 2
  import -window root -crop 234x450+414+268 +repage "$2"
  kill "$viewer"
  wait "$viewer" 2>/dev/null || true' sh "$root/build/leaders/LayoutLeaders" "$folder/leaders.png"
"$on_display" "$root/build/tiles/window/screenshots/tiles_take_screenshots" --table 5 "$folder/table.png"
# No time stamps in the picture, so that an unchanged window gives unchanged bytes.
convert "$folder/table.png" -background '#3a2418' -gravity north -extent 222x450 "$folder/table-tall.png"
convert "$folder/leaders.png" "$folder/table-tall.png" +append -strip -define png:exclude-chunks=date,time \
  "$root/docs/leaders-beside-game.png"
# The Statistics window on a history of two months of play, in a folder of its own.
mkdir -p "$folder/statistics"
"$root/scripts/prepare-run-folder.sh" "$folder/statistics"
rm -f "$folder/statistics/tiles1.mid"
cd "$folder/statistics"
"$on_display" "$root/build/tiles/window/screenshots/tiles_take_screenshots" --statistics "$folder/statistics.png"
convert "$folder/statistics.png" -strip -define png:exclude-chunks=date,time "$root/docs/statistics.png"
echo "screenshots written to docs/"
