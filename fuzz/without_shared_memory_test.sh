#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target on its seeds with /dev/shm there but read-only (in a mount namespace of
# its own): its scratch files must go to the temporary folder instead, and no input may be
# taken for a crash. Exits 77 (skipped) where this machine lets it make no mount namespace.
#   fuzz/without_shared_memory_test.sh <fuzz target> <seed folder>
set -eu
target="$1"
seeds="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/findings"
namespace=""
for flags in -m -rm; do
  if unshare $flags sh -c 'mount -t tmpfs -o ro tmpfs /dev/shm' 2>/dev/null; then
    namespace="$flags"
    break
  fi
done
if [ -z "$namespace" ]; then
  echo "skipped: no mount namespace with a read-only /dev/shm can be made on this machine"
  exit 77
fi
status=0
unshare $namespace sh -c 'mount -t tmpfs -o ro tmpfs /dev/shm && exec "$@"' sh \
  "$target" -runs=100 -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" >"$work/log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls "$work/findings")" ]; then
  tail -n 20 "$work/log"
  echo "the target failed (status $status) with a read-only /dev/shm" >&2
  exit 1
fi
echo "ran on its seeds with a read-only /dev/shm"
