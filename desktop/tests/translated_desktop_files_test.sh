#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every carried language has its menu entries, AppStream data and manual
# pages: each menu entry's Name, GenericName, Comment and Keywords, each
# AppStream file's name, summary and every paragraph of its description, and
# each manual page in share/man/<language>/, which man renders without a
# warning and whose NAME line gives the page's own name (what whatis lists).
#   translated_desktop_files_test.sh <prefix> <language>...
set -eu
prefix="$1"
shift
status=0
fail() { echo "$*" >&2; status=1; }

for entry in "$prefix"/share/applications/*.desktop; do
  id="$(basename "$entry" .desktop)"
  for key in Name GenericName Comment Keywords; do
    english="$(sed -n "s/^$key=//p" "$entry")"
    [ -n "$english" ] || fail "$id: no $key"
    for language in "$@"; do
      translated="$(sed -n "s/^$key\[$language\]=//p" "$entry")"
      if [ -z "$translated" ]; then
        fail "$id: no $key[$language]"
      elif [ "$translated" = "$english" ]; then
        fail "$id: $key[$language] is the English one"
      fi
    done
  done
done

for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  python3 - "$metainfo" "$@" <<'PYTHON' || status=1
import sys
import xml.etree.ElementTree as ET

path, languages = sys.argv[1], sys.argv[2:]
lang = '{http://www.w3.org/XML/1998/namespace}lang'
root = ET.parse(path).getroot()
missing = []
for tag in ('name', 'summary', 'description/p'):
    elements = root.findall(tag)
    english = [e.text for e in elements if lang not in e.attrib]
    for language in languages:
        translated = [e.text for e in elements if e.get(lang) == language]
        if len(translated) != len(english) or not all(translated) or set(translated) & set(english):
            missing.append(f'{tag} in {language}: {len(translated)} of {len(english)}')
for line in missing:
    print(f'{path}: {line}', file=sys.stderr)
sys.exit(1 if missing else 0)
PYTHON
done

for page in "$prefix"/share/man/man1/*.gz "$prefix"/share/man/man6/*.gz; do
  section="$(basename "$(dirname "$page")")"
  name="$(basename "$page" .gz)"
  for language in "$@"; do
    translated="$prefix/share/man/$language/$section/$name.gz"
    if [ ! -f "$translated" ]; then
      fail "no $language manual page for $name"
      continue
    fi
    # As lintian renders a page: any warning of groff is a fault.
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$translated" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$language/$name: $warnings"
    whatis="$(lexgrog "$translated" | sed 's/^[^"]*"//')"
    case "$whatis" in
      "${name%.*} - "?*) ;;
      *) fail "$language/$name: its NAME line gives \"$whatis\"" ;;
    esac
  done
done
exit "$status"
