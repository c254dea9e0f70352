#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries a newcomer's paths on fresh Debian 12 machines. In a minimal root that
# debootstrap makes from the package archive this machine's apt uses, a clone
# of the checked-out commit runs the README's run command until the game's
# window shows, then the README's install without a package into ~/.local
# (the game's window from its menu entry, a reinstall that keeps the player's
# results, the README's removal), then scripts/build-package.sh; lintian
# checks that package, which is then installed into a second fresh root
# holding nothing else, where each program answers --version through the
# launcher and the game's window shows from its menu entry's command. Only
# committed work is tried.
#
# Where debootstrap cannot reach the archive, it says so and checks a build
# with tests off and GoogleTest hidden instead.
#   scripts/fresh-machine-check.sh
# Needs root (debootstrap, chroot, mount), about 3 GB in /var/tmp, and the
# archive's answer; it removes everything it made, also when it fails.
set -eu
cd "$(dirname "$0")/.."
repo="$(pwd)"
started="$(date +%s)"
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-machine-check.sh: needs root for debootstrap, chroot and mount" >&2
  exit 2
fi
./scripts/install-deps.sh --fresh-machine

scratch="$(mktemp -d /var/tmp/mokaru-fresh.XXXXXX)"
mounts=""
xvfb=""
program=""

# Unmounts in the reverse order of mounting; the roots are removed only when
# nothing is mounted inside them any more, so that a bound /dev is never emptied.
cleanup() {
  status=$?
  trap - EXIT INT TERM
  stop_program
  for point in $mounts; do
    umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null || true
  done
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  if grep -q " $scratch/" /proc/mounts; then
    echo "fresh-machine-check.sh: still mounted under $scratch, left in place:" >&2
    grep " $scratch/" /proc/mounts >&2
    status=1
  else
    rm -rf --one-file-system "$scratch"
  fi
  echo "fresh-machine-check.sh: $(($(date +%s) - started)) s"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step() { echo "== $*"; }

# The program started last runs in a process group of its own, so that ending
# it also ends what it started (a build, the game).
stop_program() {
  if [ -n "$program" ]; then
    kill -- "-$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
  fi
}
fail() {
  echo "fresh-machine-check.sh: $1" >&2
  if [ -n "${2:-}" ] && [ -f "$2" ]; then
    tail -n 40 "$2" | sed 's/^/  /' >&2
  fi
  exit 1
}

# The first archive of the apt sources that serves bookworm, in either format.
archive() {
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    awk '$1 == "deb" { uri = ""; for (i = 2; i <= NF; i++) if ($i !~ /^\[|=|\]$/) { uri = $i; break }
                       if ($(i + 1) == "bookworm") { print uri; exit } }' "$list"
  done
  for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] || continue
    awk 'function flush() { if (types ~ /(^| )deb( |$)/ && suites ~ /(^| )bookworm( |$)/) { split(uris, u, " "); print u[1] }
                            types = uris = suites = "" }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
         /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
         /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
         END { flush() }' "$sources"
  done
}

bind() {
  mkdir -p "$2"
  mount --bind "$1" "$2"
  mounts="$2 $mounts"
}

# Lets a root reach the archive as this machine does: its name server, and the
# apt settings that are only about fetching (a proxy, an archive snapshot).
prepare_root() {
  cp -L /etc/resolv.conf "$1/etc/resolv.conf"
  for conf in /etc/apt/apt.conf.d/*; do
    [ -f "$conf" ] || continue
    if awk '/^[ \t]*($|\/\/|#)/ { next } !/^[ \t]*(Acquire::|};?[ \t]*$)/ { other = 1 } END { exit other }' "$conf"; then
      cp "$conf" "$1/etc/apt/apt.conf.d/"
    fi
  done
  mount -t proc proc "$1/proc"
  mounts="$1/proc $mounts"
  bind /dev "$1/dev"
  bind /tmp/.X11-unix "$1/tmp/.X11-unix"
}

# start_in_root <root> <user> <log> <command>: starts the command in the root
# as that user, in a login-like environment with nothing of ours, and in a
# process group of its own; finish_program waits for it.
start_in_root() {
  root="$1" user="$2" log="$3"
  shift 3
  if [ "$user" = root ]; then
    home=/root path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  else
    home="/home/$user" path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
  fi
  setsid chroot --userspec="$user:$user" "$root" env -i HOME="$home" USER="$user" PATH="$path" \
    LANG=C.UTF-8 DISPLAY="$DISPLAY" DEBIAN_FRONTEND=noninteractive sh -c "cd ~ && exec $*" >"$log" 2>&1 &
  program=$!
}
finish_program() {
  finished=0
  wait "$program" || finished=$?
  program=""
  return "$finished"
}
run_in_root() {
  start_in_root "$@"
  finish_program
}

# wait_for_window <log> <what>: until the program started last shows the main
# window of the tile game on the virtual display, or ends without it.
wait_for_window() {
  while kill -0 "$program" 2>/dev/null; do
    if xdotool search --onlyvisible --name '^MokaruTiles v' >/dev/null 2>&1; then
      stop_program
      return 0
    fi
    sleep 1
  done
  finish_program || true
  fail "$2 ended before the game's window showed:" "$1"
}

build_without_archive() {
  echo "fresh-machine-check.sh: debootstrap cannot reach the package archive $1;" \
    "checking a build with tests off and GoogleTest hidden instead" >&2
  cmake -S . -B "$scratch/build" -DMOKARU_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$scratch/build.log" 2>&1 ||
    fail "configuring with tests off failed:" "$scratch/build.log"
  cmake --build "$scratch/build" -j2 >>"$scratch/build.log" 2>&1 || fail "building with tests off failed:" "$scratch/build.log"
  exit 0
}

mirror="$(archive | head -n 1)"
[ -n "$mirror" ] || fail "no apt source serves bookworm"

step "a minimal Debian 12 root"
base="$scratch/base"
if ! debootstrap --variant=minbase bookworm "$base" "$mirror" >"$scratch/debootstrap.log" 2>&1; then
  if grep -q "Failed getting release file" "$scratch/debootstrap.log"; then
    build_without_archive "$mirror"
  fi
  fail "debootstrap failed:" "$scratch/debootstrap.log"
fi
# The second root starts as a copy of the same fresh root.
builder="$scratch/builder"
player="$scratch/player"
cp -a "$base" "$player"
mv "$base" "$builder"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; do
  if ! kill -0 "$xvfb" 2>/dev/null || [ "$tries" -ge 100 ]; then
    fail "Xvfb did not start:" "$scratch/xvfb.log"
  fi
  tries=$((tries + 1))
  sleep 0.1
done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY

step "the README's run command in a clone of $(git rev-parse --short HEAD)"
prepare_root "$builder"
git clone --quiet --no-checkout "$repo" "$builder/root/mokaru"
git -C "$builder/root/mokaru" checkout --quiet "$(git rev-parse HEAD)"
start_in_root "$builder" root "$scratch/run.log" mokaru/scripts/run-tiles.sh
wait_for_window "$scratch/run.log" "./scripts/run-tiles.sh"

step "the README's install into ~/.local, from the run command's build"
local="$builder/root/.local"
cat >"$builder/root/install-local.sh" <<'COMMANDS'
cd mokaru
cmake --build build && cmake --install build --prefix ~/.local
COMMANDS
cat >"$builder/root/remove-local.sh" <<'COMMANDS'
cd mokaru
xargs -d '\n' rm -f -- < build/install_manifest.txt
rmdir ~/.local/lib/mokaru/plugins ~/.local/lib/mokaru ~/.local/share/games/mokaru ~/.local/share/doc/mokaru
COMMANDS
run_in_root "$builder" root "$scratch/local.log" sh install-local.sh ||
  fail "the install into ~/.local failed:" "$scratch/local.log"
command="$(sed -n 's/^Exec=//p' "$local/share/applications/org.mokaru.Tiles.desktop")"
echo "  menu entry: $command"
start_in_root "$builder" root "$scratch/local-menu.log" "$command"
wait_for_window "$scratch/local-menu.log" "$command"
results="$local/share/mokaru/hi_layout1.hi"
[ -f "$results" ] || fail "the menu entry's start did not fill the player's folder ~/.local/share/mokaru"
printf 'Hanako\r\n118\r\n00:25\r\n25\r\n--\r\n' >"$results"
cp "$results" "$scratch/results.kept"
run_in_root "$builder" root "$scratch/local.log" sh install-local.sh ||
  fail "the reinstall into ~/.local failed:" "$scratch/local.log"
cmp -s "$results" "$scratch/results.kept" || fail "the reinstall into ~/.local replaced the player's results"
run_in_root "$builder" root "$scratch/local.log" sh remove-local.sh ||
  fail "the README's removal of the ~/.local install failed:" "$scratch/local.log"
left="$(cd "$local" && find . ! -type d ! -path './share/mokaru/*')"
[ -z "$left" ] || fail "the README's removal left: $left"
cmp -s "$results" "$scratch/results.kept" || fail "the README's removal touched the player's results"

step "./scripts/build-package.sh"
run_in_root "$builder" root "$scratch/package.log" mokaru/scripts/build-package.sh ||
  fail "./scripts/build-package.sh failed:" "$scratch/package.log"
package="$(ls "$builder"/root/mokaru/build-package/mokaru_*.deb)"

step "lintian --pedantic $(basename "$package")"
lintian --pedantic --fail-on error "$package" || fail "lintian found errors in the package"

step "the package in a second fresh root"
prepare_root "$player"
cp "$package" "$player/tmp/"
run_in_root "$player" root "$scratch/install.log" "sh -c 'apt-get update -qq &&
  apt-get install -y -qq --no-install-recommends /tmp/$(basename "$package") && useradd --create-home player'" || fail "installing the package failed:" "$scratch/install.log"
for name in tiles leaders calculator; do
  run_in_root "$player" player "$scratch/version.log" mokaru "$name" --version ||
    fail "mokaru $name --version failed:" "$scratch/version.log"
  sed 's/^/  /' "$scratch/version.log"
done
command="$(sed -n 's/^Exec=//p' "$player/usr/share/applications/org.mokaru.Tiles.desktop")"
echo "  menu entry: $command"
start_in_root "$player" player "$scratch/menu.log" "$command"
wait_for_window "$scratch/menu.log" "$command"
[ -f "$player/home/player/.local/share/mokaru/mt_config.txt" ] ||
  fail "the menu entry's start did not fill the player's folder"
echo "fresh-machine-check.sh: the run command, the install into ~/.local, the package, lintian and the installed package work"
