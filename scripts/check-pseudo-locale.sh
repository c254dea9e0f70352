#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the texts that escape the translation layer. Builds a pseudo-language
# from the sources (every text of the catalogues with a mark in front), starts
# each program offscreen with it in front of its own catalogues (the probe in
# desktop/pseudo_locale/), and reports every text of every window, shown or
# hidden, that carries no mark, as
#   escaped: <program>: <control>  <text>
# Texts without letters (numbers, times) and those in
# desktop/pseudo_locale/kept_texts.txt (the player's data read from the
# default files, and the tile game's caption, its name and version) are left
# out. A picture of each window shown goes to the
# output folder, for a person to look at. Exits 1 when it reports anything.
#   scripts/check-pseudo-locale.sh [--build DIR] [--out DIR] [NAME=PROGRAM ...]
#     --build DIR   a build with tests (default build/, which it builds first)
#     --out DIR     reports and pictures (default <build>/pseudo-locale/)
#     --root DIR    the sources the pseudo-language is made from (default this tree)
#     --probe FILE  the probe library (default in the build)
#     NAME=PROGRAM  the programs to start, each by its application name (default the
#                   three, from the build)
set -eu
repo="$(cd "$(dirname "$0")/.." && pwd)"
root="$repo"
build="$repo/build"
out=""
probe=""
programs=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$(cd "$2" && pwd)"; shift ;;
    --out) out="$2"; shift ;;
    --root) root="$(cd "$2" && pwd)"; shift ;;
    --probe) probe="$2"; shift ;;
    *=*) programs="$programs $1" ;;
    *) echo "usage: scripts/check-pseudo-locale.sh [--build DIR] [--out DIR] [--root DIR] [--probe FILE] [NAME=PROGRAM ...]" >&2
       exit 2 ;;
  esac
  shift
done
if [ -z "$programs" ]; then
  cmake --build "$build" --target MokaruTiles LayoutLeaders MokaruCalculator pseudo_locale_probe >/dev/null
  programs="MokaruTiles=$build/tiles/window/MokaruTiles LayoutLeaders=$build/leaders/LayoutLeaders"
  programs="$programs MokaruCalculator=$build/calculator/window/MokaruCalculator"
fi
[ -n "$probe" ] || probe="$build/desktop/pseudo_locale/libpseudo_locale_probe.so"
# Each program starts in a folder of its own.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
probe="$(absolute "$probe")"
[ -n "$out" ] || out="$build/pseudo-locale"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
rm -f "$out"/*.escaped "$out"/*.png
lrelease="$(command -v lrelease || echo /usr/lib/qt6/bin/lrelease)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A mark no text of ours starts with.
mark="⟦"
sh "$repo/scripts/check-translations.sh" --root "$root" --fresh "$work/catalogues"
for ts in "$work"/catalogues/*.ts; do
  "$lrelease" -silent -markuntranslated "$mark" "$ts" -qm "${ts%.ts}.qm"
done

status=0
for entry in $programs; do
  name="${entry%%=*}"
  program="$(absolute "${entry#*=}")"
  # A working folder of its own, with the default files and the music off.
  folder="$work/run-$name"
  "$repo/scripts/prepare-run-folder.sh" "$folder" >/dev/null
  cp "$repo"/assets/documents/*.rtf "$folder/"
  sed -i '7s/^1/0/' "$folder/mt_config.txt"
  # The probe goes into the program alone, not into timeout.
  if ! (cd "$folder" && timeout 60 env LANG=C.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
      PSEUDO_LOCALE_CATALOGUES="$work/catalogues" PSEUDO_LOCALE_MARK="$mark" PSEUDO_LOCALE_OUT="$out" \
      "$program" >"$work/$name.log" 2>&1); then
    echo "check-pseudo-locale: $name did not reach its first frame:" >&2
    sed 's/^/  /' "$work/$name.log" >&2
    status=2
    continue
  fi
  escaped="$out/$name.escaped"
  if [ ! -f "$escaped" ]; then
    echo "check-pseudo-locale: $name wrote no $escaped (is $name its application name?)" >&2
    status=2
    continue
  fi
  # Kept texts are whole texts of a control: compare the text after the tab.
  awk -F '\t' 'NR == FNR { if ($0 !~ /^#/ && $0 != "") kept[$0] = 1; next } !($2 in kept)' \
    "$repo/desktop/pseudo_locale/kept_texts.txt" "$escaped" >"$work/texts"
  while IFS= read -r line; do
    echo "escaped: $name: $line"
    [ "$status" -ne 0 ] || status=1
  done <"$work/texts"
done
pictures="$(ls "$out"/*.png 2>/dev/null | wc -l)"
if [ "$status" -eq 0 ]; then
  echo "check-pseudo-locale: every text comes from the catalogues; $pictures pictures in $out"
else
  echo "check-pseudo-locale: look at the $pictures pictures in $out"
fi
exit "$status"
