#!/usr/bin/env bash
# Builds an optimised tree in build-bench/ and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
BUILD_DIR=build-bench scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DMORISORA_GUI=OFF >/dev/null
build-bench/bench/morisora-bench "$@"
