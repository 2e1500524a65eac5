#!/usr/bin/env bash
# Builds the libFuzzer targets of the drawing file reader and of the script
# reader with clang (under AddressSanitizer and UndefinedBehaviorSanitizer)
# in "build-fuzz" and runs them for the given number of seconds in all
# (default 180): two thirds for the file reader, on the seed corpus in
# fuzz/corpus plus every .tkr file of the tests, one third for the script
# player, on the scripts in fuzz/script_corpus. What they find new stays in
# build-fuzz/corpus and build-fuzz/script_corpus for the next run; an input
# that crashes a reader is kept in build-fuzz/artifacts (crash-* for the file
# reader, script-crash-* for the script reader) and fails the run.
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
cmake --build build-fuzz --target read_fuzz script_fuzz

reader_seconds=$((seconds * 2 / 3))
script_seconds=$((seconds - reader_seconds))
# libFuzzer reads a time of 0 as no limit.
[ "$reader_seconds" -ge 1 ] || reader_seconds=1
[ "$script_seconds" -ge 1 ] || script_seconds=1

mkdir -p build-fuzz/corpus build-fuzz/script_corpus build-fuzz/artifacts
find fuzz/corpus tests -name '*.tkr' -type f -exec cp {} build-fuzz/corpus/ \;
cp fuzz/script_corpus/* build-fuzz/script_corpus/
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# fuzz TARGET SECONDS CORPUS MAX_LEN ARTIFACT_PREFIX: runs one target, prints
# its statistics, and on a crash the end of its log; fails on a crash.
fuzz() {
  local target=$1 time=$2 corpus=$3 max_len=$4 prefix=$5 status=0
  local log=build-fuzz/$target.log
  build-fuzz/fuzz/"$target" -max_len="$max_len" -max_total_time="$time" -timeout=25 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$prefix" \
    "$corpus" 2>"$log" || status=$?
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|stat::peak_rss_mb)|^(==|SUMMARY)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "The fuzzer found a fault in $target; the input is in build-fuzz/artifacts:" >&2
    ls -l build-fuzz/artifacts >&2
  fi
  return "$status"
}

failed=0
echo "Fuzzing the file reader for $reader_seconds s on $(ls build-fuzz/corpus | wc -l) inputs"
fuzz read_fuzz "$reader_seconds" build-fuzz/corpus 600000 build-fuzz/artifacts/ || failed=1
echo "Fuzzing the script player for $script_seconds s on $(ls build-fuzz/script_corpus | wc -l) inputs"
fuzz script_fuzz "$script_seconds" build-fuzz/script_corpus 4096 build-fuzz/artifacts/script- ||
  failed=1
[ "$failed" -eq 0 ] || exit 1
echo "Fuzzing: no crash"
