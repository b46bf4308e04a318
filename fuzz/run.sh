#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# SECONDS seconds (default 60) from its seed corpus and saved regressions.
# Any crash, timeout, leak, memory blow-up or sanitizer report fails the run;
# the input that caused it is left in build-fuzz/artifacts/<target>/.
set -euo pipefail
seconds=${1:-60}
cd "$(dirname "$0")/.."

# scripts/ensure-deps.sh installs both; a machine without them fails here
# rather than passing without a single fuzzed input.
if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang not found (scripts/ensure-deps.sh installs it)" >&2
  exit 1
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1; then
  echo "fuzz: clang has no libFuzzer runtime (libclang-rt-14-dev)" >&2
  exit 1
fi

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORISORA_FUZZ=ON -DMORISORA_GUI=OFF -DMORISORA_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

# What the fuzzers find on the way stays out of the repository.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for target in cp932 conversion translation brfRead pefRead unicodeRead roundTrip; do
  echo "== fuzz_$target for ${seconds}s =="
  artifacts="$build/artifacts/$target"
  mkdir -p "$work/$target" "$artifacts"
  seeds=(fuzz/corpus/$target)
  [ -d "fuzz/regressions/$target" ] && seeds+=(fuzz/regressions/$target)
  if ! "$build/fuzz/fuzz_$target" "$work/$target" "${seeds[@]}" \
    -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" 2>"$work/$target.log"; then
    tail -n 60 "$work/$target.log"
    echo "fuzz_$target FAILED; the input is in $artifacts/"
    failed+=("$target")
  else
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$target.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzers failed: ${failed[*]}"
  exit 1
fi
echo "fuzzers passed"
