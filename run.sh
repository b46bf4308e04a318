#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application.
#   ./run.sh            the application window
#   ./run.sh --convert  converts the sample text into braille on the terminal
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
scripts/build.sh >/dev/null
if [ "${1:-}" = "--convert" ]; then
  echo "== samples/sample.txt =="
  build/src/morisora-convert --encoding utf-8 samples/sample.txt
  echo
  echo "== the same in braille =="
  build/src/morisora-convert --encoding utf-8 --output unicode samples/sample.txt
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "error: no display; run it on a desktop, or under xvfb-run, or use ./run.sh --convert" >&2
  exit 1
fi
exec build/src/morisora "$@"
