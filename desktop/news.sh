#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the release notes in NEWS and writes them in the forms the package and
# the software centres read, so that both always say what NEWS says.
#   news.sh versions NEWS                   one line "VERSION DATE" a release, newest first
#   news.sh changelog NEWS "NAME <ADDRESS>" the Debian changelog, signed by NAME
#   news.sh metainfo NEWS TEMPLATE          TEMPLATE with its line @RELEASES@ replaced
#                                           by the AppStream <releases> element
# A line of NEWS after the first release heading that is neither a heading, an
# item ("- "), an item's further line ("  ") nor empty is refused with its line
# number, so that a slip never drops text silently.
set -eu
mode="$1"
news="$2"
case "$mode" in
  versions | changelog | metainfo) ;;
  *) echo "news.sh: unknown mode '$mode'" >&2; exit 2 ;;
esac

# The releases as records "R<tab>version<tab>date" and "I<tab>item text", the
# item's lines joined by single spaces.
releases() {
  awk '
    function flush() { if (item != "") { print "I\t" item; item = "" } }
    /^Mokaru [0-9][0-9A-Za-z.+~-]* \([0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]\)$/ {
      flush()
      date = $3; gsub(/[()]/, "", date)
      print "R\t" $2 "\t" date
      started = 1
      next
    }
    !started { next }
    /^- / { flush(); item = substr($0, 3); next }
    /^  [^ ]/ && item != "" { line = $0; sub(/^ +/, "", line); item = item " " line; next }
    /^$/ { flush(); next }
    { printf "news.sh: %s:%d: not a release heading, an item or its further line: %s\n", FILENAME, NR, $0 > "/dev/stderr"; bad = 1; exit }
    END { if (bad) exit 1; flush(); if (!started) { print "news.sh: " FILENAME ": no release" > "/dev/stderr"; exit 1 } }
  ' "$news"
}

records="$(releases)"

case "$mode" in
  versions)
    printf '%s\n' "$records" | awk -F '\t' '$1 == "R" { print $2, $3 }'
    ;;
  changelog)
    maintainer="$3"
    # Debian's changelog wants the day of the week; noon keeps the date the
    # same in every time zone.
    printf '%s\n' "$records" | LC_ALL=C awk -F '\t' -v maintainer="$maintainer" '
      function sign() { if (version != "") printf "\n -- %s  %s\n", maintainer, stamp }
      # An item wrapped after "  * " within 80 columns, its further lines under its text.
      function wrap(text,   words, n, i, line) {
        n = split(text, words, " ")
        line = "  *"
        for (i = 1; i <= n; i++) {
          if (length(line) + 1 + length(words[i]) > 79 && line != "  *") { print line; line = "   " }
          line = line " " words[i]
        }
        print line
      }
      $1 == "R" {
        if (version != "") { sign(); print "" }
        version = $2
        command = "date -u -d " $3 " \"+%a, %d %b %Y 12:00:00 +0000\""
        command | getline stamp
        close(command)
        printf "mokaru (%s) unstable; urgency=medium\n\n", version
        next
      }
      $1 == "I" { wrap($2) }
      END { sign() }
    '
    ;;
  metainfo)
    template="$3"
    block="$(printf '%s\n' "$records" | awk -F '\t' '
      function escaped(text) { gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text); return text }
      function close_release() { if (open) { print "        </ul>"; print "      </description>"; print "    </release>" } }
      BEGIN { print "  <releases>" }
      $1 == "R" {
        close_release()
        printf "    <release version=\"%s\" date=\"%s\">\n", $2, $3
        print "      <description>"
        print "        <ul>"
        open = 1
        next
      }
      $1 == "I" { printf "          <li>%s</li>\n", escaped($2) }
      END { close_release(); print "  </releases>" }
    ')"
    block="$block" awk '/^ *@RELEASES@ *$/ { print ENVIRON["block"]; next } { print }' "$template"
    ;;
esac
