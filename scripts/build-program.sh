#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the programs needs and builds one program
# into build/, so that a start of an already built checkout is quick.
#   scripts/build-program.sh <target>
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# An existing build folder keeps its settings; the build configures itself
# again when a CMakeLists.txt has changed.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target "$1" -j"$(nproc)"
