#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program, prepares run/ and starts the leaders viewer inside it.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-leaders.sh: no display (DISPLAY and WAYLAND_DISPLAY are empty); the viewer needs a desktop session." >&2
  exit 1
fi
"$root/scripts/build-program.sh" LayoutLeaders
"$root/scripts/prepare-run-folder.sh" "$root/run"
cd "$root/run"
exec "$root/build/leaders/LayoutLeaders"
