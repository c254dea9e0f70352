#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Real installs into scratch prefixes. A reinstall never replaces a player's
# files, also under the prefix ~/.local, whose share/ is the player's data
# home; an install refuses a defaults folder that a launcher made a player's
# folder; the menu entries start the installed launcher from a desktop under
# any prefix, and name it as a command under /usr; and the list of what was
# installed removes the whole install.
#   install_test.sh <cmake> <build folder> <folder of the default data in a prefix>
set -u
cmake="$1"
build="$2"
defaults_dir="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $1" >&2; status=1; }

# install_into <prefix>, with DESTDIR as the caller sets it.
install_into() {
  "$cmake" --install "$build" --prefix "$1" --component Unspecified >"$work/install.log" 2>&1
}
# The game and the calculator are replaced by stand-ins that write where and
# how they were started into $STARTED.
stand_in() {
  for program in MokaruTiles MokaruCalculator; do
    printf '#!/bin/sh\necho "started in $(pwd) with: $*" > "$STARTED"\n' > "$1/lib/mokaru/$program"
  done
}
# start <home> <program>: through the launcher of ~/.local, as a player whose
# PATH does not hold ~/.local/games.
start() {
  env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$1" STARTED="$work/started" \
    "$1/.local/games/mokaru" "$2" >/dev/null 2>"$work/err" </dev/null
}

# A player's results under the prefix ~/.local, kept over a reinstall.
home="$work/home"
local="$home/.local"
install_into "$local" || fail "the install into ~/.local failed: $(cat "$work/install.log")"
stand_in "$local"
start "$home" tiles || fail "the first start ended with status $?: $(cat "$work/err")"
folder="$local/share/mokaru"
[ -f "$folder/hi_layout1.hi" ] || fail "the first start did not fill $folder"
[ ! "$folder" -ef "$local/$defaults_dir" ] || fail "the player's folder is the defaults folder $local/$defaults_dir"
printf 'Hanako\r\n118\r\n00:25\r\n25\r\n--\r\n' > "$folder/hi_layout1.hi"
printf '\r\n\r\n\r\nHanako\r\n\r\n\r\n1\r\n\r\n\r\n\r\n' > "$folder/mt_config.txt"
cp "$folder/hi_layout1.hi" "$work/results.kept"
cp "$folder/mt_config.txt" "$work/config.kept"
install_into "$local" || fail "the reinstall into ~/.local failed: $(cat "$work/install.log")"
stand_in "$local"
start "$home" tiles || fail "the start after the reinstall ended with status $?: $(cat "$work/err")"
cmp -s "$folder/hi_layout1.hi" "$work/results.kept" || fail "the reinstall replaced the player's best times: $(cat "$folder/hi_layout1.hi")"
cmp -s "$folder/mt_config.txt" "$work/config.kept" || fail "the reinstall replaced the player's configuration"
[ "$(cat "$work/started")" = "started in $folder with: " ] || fail "the game was started as: $(cat "$work/started")"

# A defaults folder that a launcher made a player's folder: the install stops
# before it installs anything.
defaults="$local/$defaults_dir"
touch "$defaults/.mokaru-manifest"
echo "a player's results" > "$defaults/hi_layout2.hi"
if install_into "$local"; then
  fail "an install into a player's folder did not fail"
fi
tr -s ' \n' '  ' < "$work/install.log" | grep -q -F "Not installing into $defaults: it is a player's folder" ||
  fail "an install into a player's folder did not say why: $(cat "$work/install.log")"
[ "$(cat "$defaults/hi_layout2.hi")" = "a player's results" ] || fail "an install replaced a player's results in $defaults"
grep -q '^echo "started' "$local/lib/mokaru/MokaruTiles" || fail "the refused install installed the programs first"
rm "$defaults/.mokaru-manifest"

# The menu entries under a prefix that needs quoting start its launcher from a
# desktop (gio launch reads an entry as the desktop does) in the player's folder.
command -v gio >/dev/null || fail "gio is missing (scripts/install-deps.sh --tests installs it)"
odd="$work/the \"odd\" \$prefix & \`more\`"
install_into "$odd" || fail "the install into a prefix that needs quoting failed: $(cat "$work/install.log")"
stand_in "$odd"
desktop-file-validate "$odd"/share/applications/*.desktop || fail "the entries under a prefix that needs quoting are not valid"
menu_home="$work/menu home"
for entry in Tiles:tiles Calculator:calculator; do
  rm -f "$work/started"
  env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$menu_home" STARTED="$work/started" PATH=/usr/bin:/bin \
    gio launch "$odd/share/applications/org.mokaru.${entry%:*}.desktop" >"$work/err" 2>&1 </dev/null ||
    fail "gio launch of the ${entry%:*} entry failed: $(cat "$work/err")"
  waited=0
  while [ ! -s "$work/started" ] && [ "$waited" -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  [ "$(cat "$work/started" 2>/dev/null)" = "started in $menu_home/.local/share/mokaru with: " ] ||
    fail "the ${entry%:*} entry did not start its program through the launcher: $(cat "$work/started" 2>/dev/null)"
done
[ -f "$menu_home/.local/share/mokaru/Units.rtf" ] || fail "the menu entries' start did not fill the player's folder"

# Under /usr, where the package installs, the entries name the launcher as a command.
DESTDIR="$work/staging" install_into /usr || fail "the install into DESTDIR with the prefix /usr failed: $(cat "$work/install.log")"
for entry in "$work"/staging/usr/share/applications/*.desktop; do
  grep -q '^Exec=mokaru --from-menu [a-z]*$' "$entry" || fail "$(basename "$entry") under /usr: $(grep '^Exec=' "$entry")"
done
desktop-file-validate "$work"/staging/usr/share/applications/*.desktop || fail "the entries under /usr are not valid"
[ -x "$work/staging/usr/games/mokaru" ] || fail "DESTDIR did not hold the launcher"

# The list of what an install wrote removes all of it, and leaves the suite's
# own folders empty.
removed="$work/removed"
install_into "$removed" || fail "the install to remove failed: $(cat "$work/install.log")"
xargs -d '\n' rm -f -- < "$build/install_manifest_Unspecified.txt"
[ -z "$(find "$removed" ! -type d)" ] || fail "removing what the list names left: $(find "$removed" ! -type d)"
rmdir "$removed/lib/mokaru/plugins" "$removed/lib/mokaru" "$removed/$defaults_dir" "$removed/share/doc/mokaru" || fail "the suite's folders were not left empty"
exit "$status"
