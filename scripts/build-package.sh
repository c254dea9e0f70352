#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package mokaru_<version>_amd64.deb into build-package/,
# from a build of the programs alone (no tests). The package keeps its default
# data in /usr/share/mokaru, where every earlier version kept it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKARU_TESTS=OFF \
  -DMOKARU_INSTALL_DEFAULTSDIR=share/mokaru >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/mokaru_*.deb
