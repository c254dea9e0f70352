#!/bin/sh
# Takes the screenshots of the tile game shown in README.md (docs/board.png,
# selected.png, win.png, lose.png) from the real window on a virtual display.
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
echo "screenshots written to docs/"
