#!/usr/bin/env bash
# Installs what is missing, builds, and converts the sample text into braille.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
scripts/build.sh >/dev/null
echo "== samples/sample.txt =="
build/src/morisora-convert --encoding utf-8 samples/sample.txt
echo
echo "== the same in braille =="
build/src/morisora-convert --encoding utf-8 --output unicode samples/sample.txt
