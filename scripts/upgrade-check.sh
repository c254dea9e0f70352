#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs an older package, lets its launcher make a player's folder with a
# result and a name in it, then installs the newer package over it, as an
# update does: dpkg must unpack the new version over the old one, and the
# player's files must come through the update and the new launcher's first
# start untouched. Everything happens in a scratch dpkg root of its own, so
# the machine's own packages are never touched (the packages' dependencies
# are not installed there, only the two packages).
#   scripts/upgrade-check.sh OLD.deb NEW.deb
set -eu
[ $# -eq 2 ] || { echo "usage: scripts/upgrade-check.sh OLD.deb NEW.deb" >&2; exit 2; }
old="$(readlink -f "$1")"
new="$(readlink -f "$2")"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/home/player"
touch "$root/var/lib/dpkg/status"
install() { dpkg --root="$root" --force-depends --force-script-chrootless -i "$1" >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log" >&2; exit 1; }; }
start() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$root/home/player/.local/share" timeout 5 "$root/usr/games/mokaru" leaders >/dev/null 2>&1 </dev/null || true; }
version() { dpkg-query --root="$root" -W -f='${Version}' mokaru; }

install "$old"
before="$(version)"
start
folder="$root/home/player/.local/share/mokaru"
[ -f "$folder/mt_config.txt" ] || { echo "upgrade-check.sh: the $before launcher made no player's folder" >&2; exit 1; }
printf 'Hanako\r\n118\r\n00:25\r\n' > "$folder/hi_layout1.hi"
printf 'my own tiles' > "$folder/tileset1_1024.bmp"
(cd "$folder" && sha256sum hi_layout1.hi mt_config.txt tileset1_1024.bmp) > "$root/player.sums"

install "$new"
after="$(version)"
grep -q "Unpacking mokaru ($after) over ($before)" "$root/dpkg.log" ||
  { echo "upgrade-check.sh: dpkg did not unpack $after over $before:" >&2; cat "$root/dpkg.log" >&2; exit 1; }
[ "$after" = "$(dpkg-deb -f "$new" Version)" ] || { echo "upgrade-check.sh: dpkg holds $after, not the new package" >&2; exit 1; }
(cd "$folder" && sha256sum -c --quiet "$root/player.sums") || { echo "upgrade-check.sh: the update changed the player's files" >&2; exit 1; }
start
(cd "$folder" && sha256sum -c --quiet "$root/player.sums") ||
  { echo "upgrade-check.sh: the $after launcher changed the player's files" >&2; exit 1; }
echo "upgrade-check.sh: $after unpacked over $before; the player's results, settings and tile set kept"
