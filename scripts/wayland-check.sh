#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts each of the three programs natively on Wayland, under a headless
# weston of its own, and fails unless every one shows its first window and
# tells the compositor its menu entry's id as its app id (what a Wayland
# desktop matches windows to entries by). A probe preloaded into the unchanged
# program ends it at its first painted frame.
#   scripts/wayland-check.sh [build folder]    (default build/, built with tests on)
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
for tool in weston timeout; do
  command -v "$tool" >/dev/null || { echo "wayland-check.sh: $tool is missing (scripts/install-deps.sh --tests)" >&2; exit 1; }
done
cmake --build "$build" --target first_frame_probe MokaruTiles LayoutLeaders MokaruCalculator >/dev/null
probe="$build/benchmarks/startup/libfirst_frame_probe.so"
[ -f "$probe" ] || { echo "wayland-check.sh: no $probe: configure $build with -DMOKARU_TESTS=ON" >&2; exit 1; }

work="$(mktemp -d)"
weston_pid=""
finish() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# The compositor's socket lives in a runtime folder of our own, under a name
# no other run uses.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket="mokaru-wayland-check-$$"
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$work/weston.log" 2>&1 </dev/null &
weston_pid=$!
waited=0
while [ ! -S "$runtime/$socket" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null || [ "$waited" -ge 100 ]; then
    echo "wayland-check.sh: weston did not start; its log:" >&2
    sed 's/^/  /' "$work/weston.log" >&2
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done

status=0
# program, its binary, the app id its menu entry expects
check() {
  folder="$work/$1"
  "$root/scripts/prepare-run-folder.sh" "$folder"
  cp "$root"/assets/documents/*.rtf "$folder/" 2>/dev/null || true
  # WAYLAND_DEBUG=client logs every request the program sends the compositor,
  # its app id among them.
  if (cd "$folder" && env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client LD_PRELOAD="$probe" timeout 60 "$2" >"$work/$1.out" 2>"$work/$1.err" </dev/null) &&
    grep -q '^first-frame ' "$work/$1.out"; then
    if grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$3\")" "$work/$1.err"; then
      echo "wayland-check.sh: $1 showed its window on Wayland as $3"
    else
      echo "wayland-check.sh: $1 showed its window, but not with the app id $3; its requests:" >&2
      grep 'set_app_id' "$work/$1.err" | sed 's/^/  /' >&2 || echo "  (no set_app_id)" >&2
      status=1
    fi
  else
    echo "wayland-check.sh: $1 did not show its window on Wayland; its output:" >&2
    grep -v '^\[' "$work/$1.err" | tail -n 20 | sed 's/^/  /' >&2
    status=1
  fi
}
check tiles "$build/tiles/window/MokaruTiles" org.mokaru.Tiles
check leaders "$build/leaders/LayoutLeaders" org.mokaru.Leaders
check calculator "$build/calculator/window/MokaruCalculator" org.mokaru.Calculator
exit "$status"
