#!/bin/sh
# Measures how long MokaruTiles takes from launch to its first painted frame,
# and its peak memory by then, over several runs under a virtual display.
#   scripts/measure-startup.sh [--no-build] [runs]
# runs: a whole number of at least 1 (default 10). --no-build measures the
# build in build/ as it is instead of installing and building first.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() { echo "usage: $0 [--no-build] [runs]   (runs: a whole number of at least 1, default 10)"; }

build=yes
runs=10
while [ "$#" -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --no-build) build=no ;;
    *[!0-9]*|"") echo "$0: not a number of runs: $1" >&2; usage >&2; exit 2 ;;
    *) runs=$1 ;;
  esac
  shift
done
if [ "$runs" -lt 1 ]; then
  echo "$0: at least one run is needed" >&2
  exit 2
fi
if [ "$build" = yes ]; then
  "$root/scripts/build.sh" >/dev/null
fi
probe="$root/build/tiles/window/benchmarks/tiles_startup_probe"
[ -x "$probe" ] || { echo "$0: $probe is not built" >&2; exit 1; }

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$root/scripts/prepare-run-folder.sh" "$folder"
cd "$folder"
# A sound device that discards what it is given, so that the music opens as
# on a desktop but stays silent.
export ALSA_CONFIG_PATH="$root/platform/midi/tests/null_sound_device.conf"
export QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$folder"

# One line per run, "milliseconds peak-KiB"; a run that fails ends the measurement.
"$root/scripts/with-xvfb.sh" sh -c '
  probe=$1 runs=$2 i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    line=$("$probe" 2>/dev/null) || { echo "the start-up probe failed on run $((i + 1))" >&2; exit 1; }
    set -- $line
    [ "$#" -eq 4 ] || { echo "the start-up probe printed: $line" >&2; exit 1; }
    echo "$(( ($2 - start) / 1000000 )) $4"
    i=$((i + 1))
  done' sh "$probe" "$runs" >"$folder/runs"

sort -n "$folder/runs" | awk '
  { ms[NR] = $1; kib[NR] = $2; if ($2 > peak) peak = $2 }
  END {
    printf "start-up to first frame over %d runs: median %d ms, fastest %d ms, slowest %d ms\n", NR, ms[int((NR + 1) / 2)], ms[1], ms[NR]
    printf "peak memory (resident) by the first frame: %.1f MiB at most\n", peak / 1024
  }'
