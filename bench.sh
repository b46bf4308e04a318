#!/usr/bin/env bash
# Builds an optimised tree in build-bench/ and runs every benchmark.
# Arguments go to each benchmark binary (e.g. --benchmark_filter=Replace).
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
BUILD_DIR=build-bench scripts/build.sh -DCMAKE_BUILD_TYPE=Release >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in morisora-bench morisora-gui-bench morisora-editing-bench morisora-editor-files-bench; do
  if [ -x "build-bench/bench/$b" ]; then
    echo "== $b =="
    "build-bench/bench/$b" "$@"
  fi
done

# The automatic translation as a user runs it: one process on a document of
# ordinary sentences, and twice that, for the time and the peak memory.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "== morisora-convert --auto --output kana, whole process =="
for chars in 700000 1400000; do
  build-bench/bench/make-ordinary-text "$chars" "$work/ordinary.txt"
  /usr/bin/time -f "$chars characters: %e s, peak RSS %M KB" \
    build-bench/src/morisora-convert --auto --output kana --encoding utf-8 "$work/ordinary.txt" >/dev/null
done

echo "== automatic translation on the development cases =="
scripts/score-autotrans.py --converter build-bench/src/morisora-convert --failures 20

# The standard notation against the published transcriptions of the
# development cases (they are read where they lie, never copied).
if [ -x build-bench/bench/morisora-notation-lines ] && [ -f ../shared/autotrans/dev.jsonl ]; then
  echo "== standard notation =="
  python3 bench/notation_score.py build-bench/bench/morisora-notation-lines --worst 0 --notation basic
  python3 bench/notation_score.py build-bench/bench/morisora-notation-lines
fi
