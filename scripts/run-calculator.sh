#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator, prepares run-calculator/ with the reference documents and starts the
# battle calculator inside it.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-calculator.sh: no display (DISPLAY and WAYLAND_DISPLAY are empty); the calculator needs a desktop session." >&2
  exit 1
fi
"$root/scripts/build-program.sh" MokaruCalculator
folder="$root/run-calculator"
mkdir -p "$folder"
# The documents are copied afresh every time, so edits in assets/documents/ show at once.
for document in Units.rtf Buildings.rtf Tips.rtf; do
  if [ -f "$root/assets/documents/$document" ]; then
    cp "$root/assets/documents/$document" "$folder/$document"
  else
    rm -f "$folder/$document"
    echo "run-calculator.sh: assets/documents/$document is missing; its button will report it." >&2
  fi
done
cd "$folder"
exec "$root/build/calculator/window/MokaruCalculator"
