#!/usr/bin/env bash
# Builds the libFuzzer target of the drawing file reader with clang (under
# AddressSanitizer and UndefinedBehaviorSanitizer) in "build-fuzz" and runs it
# for the given number of seconds (default 180) on the seed corpus in
# fuzz/corpus plus every .tkr file of the tests. What it finds new stays in
# build-fuzz/corpus for the next run; an input that crashes the reader is kept
# as build-fuzz/artifacts/crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-180}
tools/install-deps.sh

launcher=()
# ccache takes paths below the checkout relative to it, so that a second
# checkout (CI's) finds what the first one compiled.
command -v ccache >/dev/null &&
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;ccache")
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTEKRA_FUZZ=ON -DTEKRA_WERROR=ON -DTEKRA_BUILD_UI=OFF -DTEKRA_BUILD_TESTS=OFF \
  -DTEKRA_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target read_fuzz

mkdir -p build-fuzz/corpus build-fuzz/artifacts
find fuzz/corpus tests -name '*.tkr' -type f -exec cp {} build-fuzz/corpus/ \;
echo "Fuzzing the file reader for $seconds s on $(ls build-fuzz/corpus | wc -l) inputs"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
build-fuzz/fuzz/read_fuzz -max_len=600000 -max_total_time="$seconds" -timeout=25 \
  -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
  build-fuzz/corpus 2>build-fuzz/fuzz.log || status=$?
grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|stat::peak_rss_mb)|^(==|SUMMARY)" build-fuzz/fuzz.log || true
if [ "$status" -ne 0 ]; then
  tail -n 60 build-fuzz/fuzz.log
  echo "The fuzzer found a fault; the input is in build-fuzz/artifacts:" >&2
  ls -l build-fuzz/artifacts >&2
  exit 1
fi
echo "Fuzzing: no crash"
