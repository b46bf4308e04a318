#!/usr/bin/env bash
# Builds an optimised tree in build-bench/ and runs every benchmark.
# Arguments go to each benchmark binary (e.g. --benchmark_filter=Replace).
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
BUILD_DIR=build-bench scripts/build.sh -DCMAKE_BUILD_TYPE=Release >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in morisora-bench morisora-gui-bench morisora-editing-bench; do
  if [ -x "build-bench/bench/$b" ]; then
    echo "== $b =="
    "build-bench/bench/$b" "$@"
  fi
done
