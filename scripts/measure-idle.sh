#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the CPU that MokaruTiles uses while nothing plays: once with the
# music off at start, once after its piece has played to the end. The sound
# device discards samples without blocking, so the piece plays in seconds and
# an audio thread left running would take a whole core.
#   scripts/measure-idle.sh [seconds]    (default 10)
# Builds into build/ what it measures. Good values stay under 1 % of one core
# (the game clock's tick is all that runs).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: $0 [seconds]   seconds: a whole number from 1 to 600 (default 10)" >&2
  exit 2
}
[ "$#" -le 1 ] || usage
seconds="${1:-10}"
case "$seconds" in
  '' | *[!0-9]*) usage ;;
esac
[ "$seconds" -ge 1 ] && [ "$seconds" -le 600 ] || usage

# The whole run, build included, happens on a virtual display of its own.
if [ -z "${MEASURE_IDLE_ON_DISPLAY:-}" ]; then
  MEASURE_IDLE_ON_DISPLAY=1 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi

build="$root/build"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j2 --target MokaruTiles >/dev/null

work="$(mktemp -d)"
game=""
cleanup() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
export ALSA_CONFIG_PATH="$root/benchmarks/null_sound_device.conf"
export PULSE_SERVER=unix:/nonexistent
export QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
ticks_per_second=$(getconf CLK_TCK)

# User and system time of the process so far, in clock ticks.
cpu_ticks() {
  # The name in field 2 may hold spaces; the fields after it are counted from ")".
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# CPU of the process over the given seconds, in percent of one core.
cpu_percent() {
  before=$(cpu_ticks "$1")
  sleep "$2"
  after=$(cpu_ticks "$1")
  awk -v t="$((after - before))" -v s="$2" -v hz="$ticks_per_second" 'BEGIN { printf "%.1f", 100 * t / (s * hz) }'
}

# Starts the game in a folder whose line 7 is the given value.
start_game() {
  "$root/scripts/prepare-run-folder.sh" "$work/$1"
  sed -i "7s/^[^\r]*/$2/" "$work/$1/mt_config.txt"
  [ -f "$work/$1/tiles1.mid" ] || { echo "assets/music/tiles1.mid is missing" >&2; exit 1; }
  cd "$work/$1"
  "$build/tiles/window/MokaruTiles" >/dev/null 2>&1 &
  game=$!
  cd "$root"
}

stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}

start_game music-off 0
sleep 3
echo "music off at start:        $(cpu_percent "$game" "$seconds") % of one core over $seconds s"
stop_game

# The piece has ended once a whole second passes with less than a tenth of a
# core used; two minutes is far more than it takes.
start_game music-on 1
waited=0
while [ "$(cpu_percent "$game" 1 | cut -d. -f1)" -ge 10 ]; do
  waited=$((waited + 1))
  [ "$waited" -lt 120 ] || { echo "the game still works hard after two minutes of music" >&2; exit 1; }
done
echo "after the piece has ended: $(cpu_percent "$game" "$seconds") % of one core over $seconds s (piece ended within $((waited + 1)) s)"
stop_game
