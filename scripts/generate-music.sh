#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the tile game's background piece, assets/music/tiles1.mid, from
# its generator program. With --wav it also renders the piece offline with the
# game's own synthesizer set-up to <build>/tiles1.wav, for listening.
set -eu
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target mokaru-tune mokaru-tune-render
"$build/assets/music/mokaru-tune" assets/music/tiles1.mid
if [ "${1:-}" = "--wav" ]; then
  "$build/assets/music/mokaru-tune-render" assets/music/tiles1.mid "$build/tiles1.wav"
fi
