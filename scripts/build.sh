#!/usr/bin/env bash
# Configures and builds the tree in build/ (or $BUILD_DIR). Configuring runs
# every time, so -D options given later take effect; cmake keeps the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build"
