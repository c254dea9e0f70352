#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the suite needs. Safe to run again: when
# nothing is missing it only asks dpkg, never apt.
#   scripts/install-deps.sh            building and running the programs (run-*.sh)
#   scripts/install-deps.sh --tests    and the tests, benchmarks, art and checks (test.sh)
#   scripts/install-deps.sh --package  and making the Debian package (build-package.sh)
#   scripts/install-deps.sh --fresh-machine  and trying the suite on fresh roots (fresh-machine-check.sh)
set -eu

PACKAGES="
  build-essential cmake pkg-config git
  qt6-base-dev libgl-dev
  zlib1g-dev
  libfluidsynth-dev timgm6mb-soundfont
  libsmf-dev
  nlohmann-json3-dev
  libsqlite3-dev
  qt6-charts-dev
  libqt6opengl6-dev
  fonts-dejavu-core fonts-dejavu-extra
  qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n
  qt6-wayland
"
TEST_PACKAGES="
  libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
  xvfb xauth imagemagick sox valgrind
  fonts-vollkorn fonts-ipafont-mincho
  fonts-noto-cjk
  desktop-file-utils appstream dpkg-dev file
  man-db
  libglib2.0-bin
  clang clang-format clang-tidy libclang-rt-14-dev
  orca at-spi2-core dbus python3-gi gir1.2-atspi-2.0 xdotool x11-utils
  weston
  librsvg2-bin
"
PACKAGE_PACKAGES="dpkg-dev file"
FRESH_MACHINE_PACKAGES="debootstrap lintian git xvfb xdotool"

for option in "$@"; do
  case "$option" in
    --tests) PACKAGES="$PACKAGES $TEST_PACKAGES" ;;
    --package) PACKAGES="$PACKAGES $PACKAGE_PACKAGES" ;;
    --fresh-machine) PACKAGES="$PACKAGES $FRESH_MACHINE_PACKAGES" ;;
    *) echo "usage: scripts/install-deps.sh [--tests] [--package] [--fresh-machine]" >&2; exit 2 ;;
  esac
done

# One question to dpkg for all of them: the run scripts call this at every start.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $PACKAGES 2>/dev/null |
  awk 'substr($1, 2, 1) == "i" { printf "%s ", $2 }')"
missing=""
for p in $PACKAGES; do
  case "$installed" in
    *" $p "*) ;;
    *) missing="$missing $p" ;;
  esac
done

if [ -z "$missing" ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps.sh: these Debian packages are missing:$missing" >&2
    echo "Installing them needs root: run this script as root, or install sudo and give yourself its rights." >&2
    exit 1
  fi
  # Asked here, where its password prompt can be seen.
  sudo -v
fi

# apt's progress is thousands of lines that bury the build's and the tests'
# output: it is kept aside and shown only when apt fails.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
apt_quietly() {
  if ! "$@" >"$log" 2>&1 </dev/null; then
    cat "$log" >&2
    echo "install-deps.sh: '$*' failed (its output is above)" >&2
    exit 1
  fi
}
echo "Installing$missing (apt's output is shown only if it fails)"
apt_quietly $SUDO apt-get update
apt_quietly env DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
echo "Installed $(echo $missing | wc -w) packages"
