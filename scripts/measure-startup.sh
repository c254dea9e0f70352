#!/bin/sh
# Measures how long MokaruTiles takes from launch to its first painted frame,
# and its peak memory by then, over several runs under a virtual display.
#   scripts/measure-startup.sh [runs]    (default 10)
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
"$root/scripts/build.sh" >/dev/null

folder="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
"$root/scripts/prepare-run-folder.sh" "$folder"
Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1

cd "$folder"
# A sound device that discards what it is given, so that the music opens as
# on a desktop but stays silent.
export ALSA_CONFIG_PATH="$root/platform/midi/tests/null_sound_device.conf"
export DISPLAY=:77 QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$folder"
i=0
while [ "$i" -lt "$runs" ]; do
  start=$(date +%s%N)
  set -- $("$root/build/tiles/window/benchmarks/tiles_startup_probe" 2>/dev/null)
  echo "$(( ($2 - start) / 1000000 )) $4"
  i=$((i + 1))
done | sort -n | awk '
  { ms[NR] = $1; kib[NR] = $2; if ($2 > peak) peak = $2 }
  END {
    printf "start-up to first frame over %d runs: median %d ms, fastest %d ms, slowest %d ms\n", NR, ms[int((NR + 1) / 2)], ms[1], ms[NR]
    printf "peak memory (resident) by the first frame: %.1f MiB at most\n", peak / 1024
  }'
