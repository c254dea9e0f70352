#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the calculator's reference documents (Units.rtf, Buildings.rtf, Tips.rtf) from their HTML
# sources with LibreOffice Writer, so they are real word-processor RTF.
# Needs: apt-get install --no-install-recommends libreoffice-writer-nogui
set -eu
cd "$(dirname "$0")"
for name in Units Buildings Tips; do
  soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf --outdir . "source/$name.html"
  # Writer takes its bullets from OpenSymbol, a font that comes only with LibreOffice: on a machine
  # without it the bullets would fall back to another face than on one with it. DejaVu Sans, which
  # every machine set up for the suite has, holds the same bullet.
  sed -i 's/\\fcharset2 OpenSymbol{\\\*\\falt [^}]*}/\\fcharset0 DejaVu Sans/' "$name.rtf"
done
