#!/bin/sh
# Takes the screenshots in docs/ from the real windows on a virtual display:
# the tile game (board.png, selected.png, win.png, lose.png) and the
# calculator's reference viewer with each document (*-document.png), and
# LayoutLeaders beside the game's table on the same files (leaders-beside-game.png).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" >/dev/null

folder="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
"$root/scripts/prepare-run-folder.sh" "$folder"
Xvfb :78 -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1

cd "$folder"
# The music opens on a sound device that discards what it is given.
ALSA_CONFIG_PATH="$root/platform/midi/tests/null_sound_device.conf" DISPLAY=:78 QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$folder" \
  "$root/build/tiles/window/screenshots/tiles_take_screenshots" "$root/docs"

mkdir -p "$folder/calculator"
cp "$root"/assets/documents/*.rtf "$folder/calculator/"
cd "$folder/calculator"
DISPLAY=:78 QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$folder" \
  "$root/build/calculator/screenshots/take_calculator_screenshots" "$root/docs"

# Both programs on one set of best-times files: the game shows the table of
# the layout it dealt, whose first entry is that layout's row in the viewer.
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
export DISPLAY=:78 QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$folder"
"$root/build/leaders/LayoutLeaders" & viewer=$!
sleep 2
import -window root -crop 234x450+414+268 +repage "$folder/leaders.png"
kill "$viewer"
"$root/build/tiles/window/MokaruTiles" & game=$!
sleep 2
import -window root -crop 222x240+778+70 +repage "$folder/table.png"
kill "$game"
convert "$folder/table.png" -background '#3a2418' -gravity north -extent 222x450 "$folder/table-tall.png"
convert "$folder/leaders.png" "$folder/table-tall.png" +append "$root/docs/leaders-beside-game.png"
echo "screenshots written to docs/"
