#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays each program with the keys a blind player would press, with Orca (the
# GNOME screen reader) listening, and checks what Orca would have said.
#   scripts/screen-reader-check.sh [--keep] [calculator] [viewer] [leaders] [probe] [japanese] [tiles]
# With no program named, the calculator, the viewer, LayoutLeaders, the probe
# (a small window that tells news in each way the suite has) and the
# calculator in Japanese are played; the tile game only on request. The
# programs must be built with the tests on (scripts/build.sh).
#
# Everything runs in a session of its own: a virtual display (Xvfb picks a
# free number), a D-Bus session bus, the accessibility bus and Orca with a
# fresh settings folder. SPEECHD_ADDRESS names a socket that does not exist,
# so Orca never waits on a speech server (without a sound device it would
# block on its first words) and writes every line it would say to its debug
# file as "SPEECH OUTPUT: '...'". Each program's heard lines are then matched,
# in order, against the lines it must say; other lines may come between.
# --keep leaves the scratch folder (debug file, heard lines) and names it.
# KEY_PAUSE sets the seconds between keys (default 1.2: on a busy machine
# Orca needs them to speak each answer before the next key); BULK_KEY_PAUSE
# (default 0.25) those of the many pairs that play the tile game to its win.
# Needs the test packages (scripts/install-deps.sh --tests).
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MOKARU_BUILD:-$root/build}"
keep=false
programs=()
for argument in "$@"; do
  case "$argument" in
    --keep) keep=true ;;
    calculator | viewer | leaders | probe | japanese | tiles) programs+=("$argument") ;;
    -h | --help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "usage: $0 [--keep] [calculator] [viewer] [leaders] [probe] [japanese] [tiles]" >&2; exit 2 ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || programs=(calculator viewer leaders probe japanese)

for tool in Xvfb dbus-daemon xdotool orca; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing: run scripts/install-deps.sh --tests" >&2; exit 1; }
done
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || { echo "$0: $bus_launcher is missing (Debian package at-spi2-core)" >&2; exit 1; }

scratch="$(mktemp -d)"
started=()  # every process this script starts, ended at exit by its id

# A process and the processes it started (the buses start theirs on demand).
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendants "$child"
  done
  echo "$1"
}

end_process() {
  local pid
  for pid in $(descendants "$1"); do
    kill "$pid" 2>/dev/null || true
  done
}

cleanup() {
  local index
  for ((index = ${#started[@]} - 1; index >= 0; index--)); do
    end_process "${started[index]}"
  done
  for index in "${started[@]}"; do
    wait "$index" 2>/dev/null || true
  done
  if $keep; then
    echo "scratch folder kept: $scratch"
  else
    rm -rf "$scratch"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to $2 tenths of a second for the command after them to succeed.
wait_for() {
  local what="$1" tries="$2"
  shift 2
  until "$@"; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
      echo "$0: timed out waiting for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# The session: a display, the buses and the screen reader.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export SPEECHD_ADDRESS="unix_socket:$scratch/no-speech-server"
# Nor does Orca start one: its speech client would otherwise try for seconds.
export SPEECHD_CMD="$scratch/no-speech-dispatcher"
unset WAYLAND_DISPLAY SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
wait_for "the virtual display" 100 grep -q '^[0-9][0-9]*$' "$scratch/display"
export DISPLAY=":$(cat "$scratch/display")"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus" >"$scratch/dbus.log" 2>&1 &
started+=($!)
wait_for "the session bus" 50 grep -q . "$scratch/bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$scratch/bus")"
export DBUS_SESSION_BUS_ADDRESS

"$bus_launcher" --launch-immediately >"$scratch/at-spi.log" 2>&1 &
started+=($!)

orca_log="$scratch/orca-debug.txt"
# Orca writes its debug file in blocks; each line is wanted as it is written.
mkdir "$scratch/orca-settings"
cat >"$scratch/orca-settings/orca-customizations.py" <<'EOF'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
orca -u "$scratch/orca-settings" --debug-file "$orca_log" >"$scratch/orca.log" 2>&1 &
orca_pid=$!
started+=($orca_pid)
orca_ready() { grep -q 'SPEECH OUTPUT' "$orca_log" 2>/dev/null; }
wait_for "Orca to start" 600 orca_ready || { cat "$scratch/orca.log" >&2; exit 1; }

# The keys, at a human pace: Orca is given time to speak each answer.
press() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep "${KEY_PAUSE:-1.2}"
  done
}

# The spoken text of each SPEECH OUTPUT line after line $1, without the voice that follows it.
# Flat review speaks its lines with a list of voices ("'[{").
heard_lines() { sed -n "$(($1 + 1)),\$p" "$orca_log" | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *\[\{0,1\}{.*/\1/p"; }

# What the program started next finds in its environment besides this session's.
program_env=()

# The visible window of the program started last that is titled $1. Its title
# is read in UTF-8 (_NET_WM_NAME): WM_NAME, which xdotool's --name matches,
# holds Latin-1 alone, so a Japanese title never matches there.
window_titled() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    if [ "$(xprop -id "$id" _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Starts a program in a fresh copy of the working folder and waits for its window.
start_program() {
  local binary="$1" title="$2"
  [ -x "$binary" ] || { echo "$0: $binary is not built" >&2; return 1; }
  rm -rf "$scratch/run"
  "$root/scripts/prepare-run-folder.sh" "$scratch/run" >/dev/null
  # No music at start: without a sound device the game would first say so in a message box.
  sed -i '7s/^1/0/' "$scratch/run/mt_config.txt"
  cp "$root"/assets/documents/*.rtf "$scratch/run/"
  (cd "$scratch/run" && exec env "${program_env[@]}" "$binary") >"$scratch/program.log" 2>&1 &
  program_pid=$!
  started+=($program_pid)
  wait_for "the window \"$title\"" 150 window_titled "$title" >/dev/null
  window="$(window_titled "$title")"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 2
}

stop_program() {
  end_process "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

failures=0
# Matches the heard lines of one program against its expected lines, in order.
check_heard() {
  local name="$1" expected="$2" heard="$3" line found=0 count=0 missing=""
  local -a lines
  mapfile -t lines <"$heard"
  local next=0
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    count=$((count + 1))
    found=0
    while [ "$next" -lt ${#lines[@]} ]; do
      next=$((next + 1))
      if [[ "${lines[next - 1]}" == *"$line"* ]]; then
        found=1
        break
      fi
    done
    if [ "$found" -eq 0 ]; then
      missing="$line"
      break
    fi
  done <"$expected"
  if [ -z "$missing" ]; then
    echo "$name: all $count expected lines heard"
  else
    failures=$((failures + 1))
    echo "$name: not heard (in this order): \"$missing\". Orca said:"
    sed 's/^/    /' "$heard"
  fi
}

# Fails unless a heard line holding $2 came exactly once in the heard lines $3 of program $1.
check_spoken_once() {
  local name="$1" text="$2" heard="$3" count
  count="$(grep -cF -- "$text" "$heard" || true)"
  if [ "$count" -ne 1 ]; then
    failures=$((failures + 1))
    echo "$name: \"$text\" heard $count times, not once"
  fi
}

# Plays one program: $1 its name, then the function that presses its keys,
# the program and its window's title. Its expected lines are those of
# screen-reader-expected.txt unless $scratch/$1.expected holds them already.
play() {
  local name="$1" keys="$2" binary="$3" title="$4" mark
  mark="$(wc -l <"$orca_log")"
  start_program "$binary" "$title"
  "$keys"
  sleep 1.5
  heard_lines "$mark" >"$scratch/$name.heard"
  stop_program
  [ -s "$scratch/$name.expected" ] \
    || sed -n "/^# $name\$/,/^# end\$/p" "$root/scripts/screen-reader-expected.txt" | sed '1d;$d' >"$scratch/$name.expected"
  check_heard "$name" "$scratch/$name.expected" "$scratch/$name.heard"
  [ "$name" != tiles ] || check_spoken_once "$name" "You win" "$scratch/$name.heard"
}

calculator_keys() {
  # The focus starts on the first button; past the four buttons and Unit 1's men lies Unit 1's type.
  press Tab Tab Tab Tab Tab
  # Another unit type, then Unit 1's men, read whole, and another count of men.
  press Down
  press shift+Tab
  press ctrl+a 3 0 0 Tab shift+Tab
  # On to Unit 2's men; the whole outcome on demand; then flat review, line
  # by line, down to the gauges.
  press Tab Tab Tab Tab Tab Tab
  press ctrl+r
  press KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up
  # The Counters window: Tab to the map, down a row and along it.
  press ctrl+k Tab Down Right
}

# Gives the keys to the visible window titled $1, as a window manager would.
activate_window() {
  local id
  wait_for "the window \"$1\"" 50 xdotool search --onlyvisible --name "^$1\$" >/dev/null
  id="$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
  sleep 1
}

viewer_keys() {
  # Each document from its button (the focus starts on Units and stays on
  # the button last pressed): down a line, to the next heading, then (in the
  # first) to its table, down a row and on to the next cell. Last the About box.
  local button
  for button in 0 1 2; do
    activate_window "Mokaru Battle Calculator"
    [ "$button" -eq 0 ] || press Tab
    press space
    activate_window Units
    press Down h
    [ "$button" -ne 0 ] || press t Down End Right
    press Escape
  done
  activate_window "Mokaru Battle Calculator"
  press Tab space
  activate_window About
  press Escape
}

leaders_keys() {
  # From the Update button into the table, down a row and right to the name;
  # back to Update, which says what reading the files again changed.
  press Tab Down Right shift+Tab space
}

probe_keys() {
  press d r n h e
}

# Presses N, Space, F, Space (to a free tile, select it, to its partner,
# click it) until Orca says a pair went, at most $1 times; other keys are
# pressed $2 seconds apart.
pair_by_keys() {
  local tries="$1" mark
  mark="$(wc -l <"$orca_log")"
  while [ "$tries" -gt 0 ]; do
    KEY_PAUSE="$2" press n space f space
    heard_lines "$mark" | grep -q 'Pair removed\|You win\|No more matches' && return 0
    tries=$((tries - 1))
  done
  return 1
}

tiles_keys() {
  # Layout 7 by its number, then its deal 2034: the keys go back to the board
  # after each. A pair found by keys; a hint, undo and redo, pause and play
  # on; then pairs until the board is won. These keys take the first free
  # pair they meet and win only some deals (about 1 in 100 on layout 1,
  # 1 in 3 on layout 7), so the board is a fixed one they win, which no
  # earlier version of this check played: a board drawn anew at each run
  # would make the check fail now and then.
  press ctrl+g 7 Return
  press ctrl+d ctrl+a 2 0 3 4 Return
  # Without a window manager nothing tells Orca that the window is active
  # again once the dialog is gone.
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  press ctrl+b
  pair_by_keys 20 "${KEY_PAUSE:-1.2}" || true
  # The time on demand, by T and by Orca's read-status-bar command (its
  # key pressed twice in quick succession; once reads the title).
  press t
  xdotool key --clearmodifiers --delay 80 Insert+KP_Enter Insert+KP_Enter
  sleep "${KEY_PAUSE:-1.2}"
  press h ctrl+z ctrl+y
  press p space
  local pairs=0
  while [ "$pairs" -lt 80 ] && ! heard_lines "$tiles_mark" | grep -q 'You win\|No more matches left'; do
    pair_by_keys 40 "${BULK_KEY_PAUSE:-0.25}" || break
    pairs=$((pairs + 1))
  done
  sleep 1
}

# The finished translation of $3 in the context $2 of the catalogue $1, or
# nothing while the catalogue has none (no entry, or one still unfinished).
finished_translation() {
  python3 - "$@" <<'EOF'
import sys
import xml.etree.ElementTree as tree

catalogue, context, source = sys.argv[1:4]
try:
    root = tree.parse(catalogue).getroot()
except (OSError, tree.ParseError):
    sys.exit(0)
for entries in root.iter("context"):
    if entries.findtext("name") != context:
        continue
    for message in entries.iter("message"):
        translation = message.find("translation")
        if message.findtext("source") == source and translation is not None and translation.get("type") is None:
            text = "".join(translation.itertext()).strip()
            if text:
                print(text)
                sys.exit(0)
EOF
}

japanese_keys() {
  # The focus starts on the first button: away from it and back.
  press Tab shift+Tab
}

# The calculator in Japanese says its first button in Japanese, as its
# catalogue has it; the step waits while the catalogue lacks that text.
play_japanese() {
  local catalogue="$root/translations/calculator_ja.ts" caption title
  caption="$(finished_translation "$catalogue" MokaruCalculator Units)"
  if [ -z "$caption" ]; then
    echo "japanese: skipped: ${catalogue#"$root"/} has no finished translation of \"Units\" yet"
    return 0
  fi
  title="$(finished_translation "$catalogue" MokaruCalculator "Mokaru Battle Calculator")"
  printf '%s\n' "$caption" >"$scratch/japanese.expected"
  # Through env: this shell need not have the Japanese locale.
  program_env=(LANG=ja_JP.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=)
  play japanese japanese_keys "$build/calculator/window/MokaruCalculator" "${title:-Mokaru Battle Calculator}"
  program_env=()
}

started_at="$(date +%s)"
for program in "${programs[@]}"; do
  case "$program" in
    calculator) play calculator calculator_keys "$build/calculator/window/MokaruCalculator" "Mokaru Battle Calculator" ;;
    viewer) play viewer viewer_keys "$build/calculator/window/MokaruCalculator" "Mokaru Battle Calculator" ;;
    leaders) play leaders leaders_keys "$build/leaders/LayoutLeaders" "Top of the tables" ;;
    probe) play probe probe_keys "$build/platform/accessibility/tests/spoken_news_probe" "Spoken news probe" ;;
    japanese) play_japanese ;;
    tiles) tiles_mark="$(wc -l <"$orca_log")"; play tiles tiles_keys "$build/tiles/window/MokaruTiles" "MokaruTiles v2.09" ;;
  esac
done
echo "played in $(($(date +%s) - started_at)) s"
[ "$failures" -eq 0 ]
