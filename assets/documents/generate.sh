#!/bin/sh
# Writes the calculator's reference documents (Units.rtf, Buildings.rtf, Tips.rtf) from their HTML
# sources with LibreOffice Writer, so they are real word-processor RTF.
# Needs: apt-get install --no-install-recommends libreoffice-writer-nogui
set -eu
cd "$(dirname "$0")"
for name in Units Buildings Tips; do
  soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf --outdir . "source/$name.html"
done
