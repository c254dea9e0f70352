#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes VERSION the suite's version, once NEWS says what it brings a player.
# The version lives only in the top CMakeLists.txt; the programs' --version,
# the package, its changelog and the AppStream data all take it from there.
#   scripts/release.sh VERSION      e.g. scripts/release.sh 3.0.1
set -eu
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: scripts/release.sh VERSION" >&2; exit 2; }
version="$1"
case "$version" in
  *[!0-9.]* | .* | *. | *..* | "") echo "release.sh: '$version' is not a version such as 3.0.1" >&2; exit 2 ;;
esac

current="$(sed -n 's/^project(Mokaru VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)"
[ -n "$current" ] || { echo "release.sh: no project(Mokaru VERSION ...) line in CMakeLists.txt" >&2; exit 1; }
if ! dpkg --compare-versions "$version" gt "$current"; then
  echo "release.sh: $version is not newer than the current $current" >&2
  exit 1
fi

newest="$(sh desktop/news.sh versions NEWS | head -n 1)"
if [ "${newest%% *}" != "$version" ]; then
  echo "release.sh: NEWS begins with '$newest'; first add the entry" >&2
  echo "  Mokaru $version ($(date -u +%F))" >&2
  echo "with an item for each change a player notices (see the top of NEWS)." >&2
  exit 1
fi

sed -i "s/^project(Mokaru VERSION $current /project(Mokaru VERSION $version /" CMakeLists.txt
echo "The version is now $version (was $current). Next:"
echo "  ./scripts/test.sh && ./scripts/build-package.sh"
echo "  git commit -am 'Release $version' && git tag -a v$version -m 'Mokaru $version'"
