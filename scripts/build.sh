#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing the suite needs and builds all of it,
# tests, benchmarks and tools included, into build/.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKARU_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
