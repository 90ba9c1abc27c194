#!/usr/bin/env bash
# Builds the .kv reader's fuzz target with clang and runs it for a bounded time
# (KALVO_FUZZ_SECONDS, 60 by default) on a copy of the seed corpus. Exits
# non-zero on a finding; the input that caused it is left in
# $FUZZ_BUILD/fuzz-funde/ (turn it into a regression case in tests/doc/).
set -euo pipefail

cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD:-build-fuzz}
SEKUNDER=${KALVO_FUZZ_SECONDS:-60}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKALVO_FUZZ=ON -DKALVO_GUI=OFF >/dev/null
cmake --build "$BUILD" --target kv_fuzz -j "${JOBS:-$(nproc)}"

# The repository's corpus is only read: the fuzzer adds to a copy.
rm -rf "$BUILD/fuzz-korpus" "$BUILD/fuzz-funde"
mkdir -p "$BUILD/fuzz-korpus" "$BUILD/fuzz-funde"
cp fuzz/corpus/* "$BUILD/fuzz-korpus/"

# Inputs up to 128 KiB (room for texts with the 4-byte length prefix); any
# single allocation over 1 MiB, i.e. more than 8 times the largest input, is a
# finding, as is a run over 10 s or 2 GiB.
echo "Fuzzing the .kv reader for ${SEKUNDER} s"
"$BUILD/bin/kv_fuzz" "$BUILD/fuzz-korpus" \
  -max_total_time="$SEKUNDER" -max_len=131072 -timeout=10 \
  -rss_limit_mb=2048 -malloc_limit_mb=1 \
  -artifact_prefix="$BUILD/fuzz-funde/" -print_final_stats=1 2>"$BUILD/fuzz.log" || {
  status=$?
  tail -n 60 "$BUILD/fuzz.log"
  echo "kv_fuzz found a problem (exit $status); input in $BUILD/fuzz-funde/" >&2
  exit "$status"
}
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$BUILD/fuzz.log" || true
echo "kv_fuzz ran clean for ${SEKUNDER} s"
