#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the suite needs, builds it and runs every test.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
