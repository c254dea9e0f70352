#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture of the tile game into assets/pictures/ and the art
# documents (contact sheets, board mock) into docs/.
#   scripts/generate-art.sh          write the files
#   scripts/generate-art.sh --check  generate into a temporary folder and compare
#                                    with the committed files (pixels may differ
#                                    by one rounding step of a colour channel)
set -eu
cd "$(dirname "$0")/.."

# The words come from Vollkorn (Noto Serif CJK in Japanese), the kanji on the
# numeral tiles and the notice seals from IPA Mincho, and the check compares with ImageMagick: all of them
# tools of development, installed with the test tools. The game reads only the
# finished pictures.
./scripts/install-deps.sh --tests

cmake -S . -B build-generate-art -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-generate-art -j2 --target mokaru-art >/dev/null
export QT_QPA_PLATFORM=offscreen

if [ "${1:-}" = "--check" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  mkdir -p "$out/pictures" "$out/docs"
  ./build-generate-art/assets/mokaru-art "$out/pictures" "$out/docs"
  status=0
  same() {
    case "$1" in
      # The scalable icons are text, written the same on every machine.
      *.svg) cmp -s "$1" "$2" ;;
      # Pixels more than 1% of a channel apart; compare prints the count on stderr.
      *) [ "$(compare -fuzz 1% -metric AE "$1" "$2" null: 2>&1)" = "0" ] ;;
    esac
  }
  for f in "$out"/pictures/*; do
    same "$f" "assets/pictures/$(basename "$f")" || { echo "differs: assets/pictures/$(basename "$f")"; status=1; }
  done
  for f in "$out"/docs/*; do
    same "$f" "docs/$(basename "$f")" || { echo "differs: docs/$(basename "$f")"; status=1; }
  done
  [ "$status" -eq 0 ] && echo "all generated pictures match the committed ones"
  exit "$status"
fi

./build-generate-art/assets/mokaru-art assets/pictures docs
echo "pictures written to assets/pictures/ and docs/"
