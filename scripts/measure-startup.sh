#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the start-up of the three programs against the toolkit's floor (a
# bare Qt Widgets window of the tile game's size): from launch to the first
# painted frame, the CPU time of all threads, the wall time and the peak
# resident memory. The sound device of the measurement discards samples
# without blocking, so the music's audio thread renders flat out instead of in
# real time: its CPU time is shown apart ("audio ms") and left out of "cpu ms"
# and of the ratio to the floor. The programs run interleaved, one round after another, on
# their own virtual display; the first round warms the caches and is not
# counted. Each figure is the median over the rounds.
# The tile game starts its music right after its first frame: its row with
# the music on runs on for a second after that frame, so that its peak memory
# covers the music loaded and playing (its times are still to the first frame).
# With --instructions it runs each program once under callgrind instead and
# prints the instructions to the first frame, which the load of the machine
# does not change (of the program's own process: a process it forks is not
# counted).
#   scripts/measure-startup.sh [rounds]    (default 5)
#   scripts/measure-startup.sh --instructions
# Builds into build/ (with the benchmarks) what it measures.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: $0 [rounds] | --instructions   rounds: a whole number from 1 to 100 (default 5)" >&2
  exit 2
}
[ "$#" -le 1 ] || usage
instructions=no
rounds="${1:-5}"
if [ "$rounds" = "--instructions" ]; then
  instructions=yes
  rounds=1
  command -v valgrind >/dev/null || { echo "$0: valgrind is not installed (scripts/install-deps.sh --tests)" >&2; exit 1; }
fi
case "$rounds" in
  '' | *[!0-9]*) usage ;;
esac
[ "$rounds" -ge 1 ] && [ "$rounds" -le 100 ] || usage

# --- a virtual display of its own, for the whole run ---------------------------
if [ -z "${MEASURE_STARTUP_ON_DISPLAY:-}" ]; then
  MEASURE_STARTUP_ON_DISPLAY=1 exec "$root/scripts/with-xvfb.sh" "$0" "$@"
fi

# --- build -----------------------------------------------------------------
build="$root/build"
cmake -S "$root" -B "$build" -DMOKARU_TESTS=ON >/dev/null
cmake --build "$build" -j2 --target floor_window first_frame_probe MokaruTiles LayoutLeaders MokaruCalculator >/dev/null
probe="$build/benchmarks/startup/libfirst_frame_probe.so"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# --- working folders -----------------------------------------------------------
# Line 7 of the configuration switches the music at start.
folder_with_music() {
  "$root/scripts/prepare-run-folder.sh" "$work/$1"
  sed -i "7s/^[^\r]*/$2/" "$work/$1/mt_config.txt"
}
folder_with_music music-off 0
folder_with_music music-on 1
folder_with_music no-music 0
rm -f "$work/no-music/tiles1.mid"
[ -f "$work/music-on/tiles1.mid" ] || { echo "assets/music/tiles1.mid is missing" >&2; exit 1; }
mkdir -p "$work/floor" "$work/calculator"

# A sound device that discards what it is given, so that the music opens as on
# a desktop but stays silent; no sound server is tried.
export ALSA_CONFIG_PATH="$root/benchmarks/null_sound_device.conf"
export PULSE_SERVER=unix:/nonexistent
export QT_XCB_GL_INTEGRATION=none XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

# name, working folder, program
programs="floor floor $build/benchmarks/startup/floor_window
tiles-music-off music-off $build/tiles/window/MokaruTiles
tiles-music-on music-on $build/tiles/window/MokaruTiles
tiles-no-music no-music $build/tiles/window/MokaruTiles
leaders no-music $build/leaders/LayoutLeaders
calculator calculator $build/calculator/window/MokaruCalculator"

# Prints: name wall-ms cpu-ms peak-kib audio-ms, cpu-ms without audio-ms
measure_once() {
  start=$(date +%s%N)
  peak_after=
  [ "$1" != tiles-music-on ] || peak_after=1000
  line=$(cd "$work/$2" && FIRST_FRAME_PROBE_PEAK_AFTER_MS=$peak_after LD_PRELOAD="$probe" timeout 60 "$3" 2>/dev/null \
    | grep '^first-frame' || true)
  [ -n "$line" ] || { echo "$1 showed no frame" >&2; return 1; }
  set -- "$1" $line
  echo "$1 $(( ($4 - start) / 1000000 )) $(( ($6 - ${10}) / 1000000 )) $8 $(( ${10} / 1000000 ))"
}

if [ "$instructions" = yes ]; then
  printf "instructions to the first frame (millions), under callgrind\n%-16s %8s %6s\n" program "M instr" "x floor"
  echo "$programs" | while read -r name folder program; do
    (cd "$work/$folder" && LD_PRELOAD="$probe" valgrind --tool=callgrind --callgrind-out-file=/dev/null \
      --child-silent-after-fork=yes "$program" >/dev/null 2>"$work/callgrind.log") || true
    count=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log")
    [ -n "$count" ] || { echo "$name: callgrind counted nothing" >&2; cat "$work/callgrind.log" >&2; exit 1; }
    [ "$name" != floor ] || floor=$count
    awk -v n="$name" -v c="$count" -v f="$floor" 'BEGIN { printf "%-16s %8.1f %6.2f\n", n, c / 1e6, c / f }'
  done
  exit
fi

round=0
while [ "$round" -le "$rounds" ]; do
  echo "$programs" | while read -r name folder program; do
    result=$(measure_once "$name" "$folder" "$program") || exit 1
    [ "$round" -eq 0 ] || echo "$result"
  done >>"$work/results" || exit 1
  round=$((round + 1))
done

# Medians per program, each set beside the floor's and the goal for it.
awk -v rounds="$rounds" '
  function median(list,   n, i, j, v, a) {
    n = split(list, a, " ")
    for (i = 2; i <= n; ++i) { v = a[i] + 0; for (j = i - 1; j >= 1 && a[j] + 0 > v; --j) a[j + 1] = a[j]; a[j + 1] = v }
    return a[int((n + 1) / 2)]
  }
  { wall[$1] = wall[$1] " " $2; cpu[$1] = cpu[$1] " " $3; kib[$1] = kib[$1] " " $4; audio[$1] = audio[$1] " " $5 }
  END {
    # Goals: CPU at most this many times the floor, memory at most this many MiB over it.
    cpuGoal["tiles-music-off"] = 2;   mibGoal["tiles-music-off"] = 12
    cpuGoal["tiles-no-music"] = 2;    mibGoal["tiles-no-music"] = 12
    cpuGoal["tiles-music-on"] = 2;    mibGoal["tiles-music-on"] = 20
    cpuGoal["leaders"] = 1.5;         mibGoal["leaders"] = 8
    cpuGoal["calculator"] = 1.5;      mibGoal["calculator"] = 8
    floorCpu = median(cpu["floor"]); floorMib = median(kib["floor"]) / 1024
    printf "launch to first frame, median of %d rounds (after one warm-up round)\n", rounds
    printf "%-16s %8s %8s %6s %9s %8s %8s  %s\n", "program", "cpu ms", "wall ms", "x cpu", "peak MiB", "+MiB", "audio ms", "goal"
    n = split("floor tiles-music-off tiles-music-on tiles-no-music leaders calculator", order, " ")
    for (i = 1; i <= n; ++i) {
      p = order[i]; c = median(cpu[p]); w = median(wall[p]); m = median(kib[p]) / 1024
      ratio = floorCpu > 0 ? c / floorCpu : 0
      goal = ""
      if (p in cpuGoal)
        goal = sprintf("cpu <= %.1fx, +%d MiB: %s", cpuGoal[p], mibGoal[p],
                       (ratio <= cpuGoal[p] && m - floorMib <= mibGoal[p]) ? "met" : "missed")
      printf "%-16s %8d %8d %6.2f %9.1f %+8.1f %8d  %s\n", p, c, w, ratio, m, m - floorMib, median(audio[p]), goal
    }
  }' "$work/results"
